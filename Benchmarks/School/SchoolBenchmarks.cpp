/*
 * Measures the school under load, once on SQLite and once on Postgres. A benchmark builds its own
 * Classroom, does its costly preparation before the timed loop, and afterwards publishes counters
 * and a label that tells whether the target was met. Most of the load goes through RunLoad, whose
 * Timings hold the samples and errors that are judged. BareWriter gives a floor for durable
 * writes, against which the server's own rate is compared.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Classroom.h"
#include "Cloud/Model/Wire.h"

namespace salita {
namespace {

using namespace std::chrono_literals;

// The verdict goes into the label alone: a missed target does not fail the run.
void Judge(benchmark::State& state, std::string_view target, bool isMet) {
    state.SetLabel(fmt::format("{}: {}", isMet ? "met" : "MISSED", target));
}

/// What a game asks between opening a student and the quiz page after a chapter.
void PlayAChapter(const Visitor& tablet, int child, Timings& timings) {
    const auto student = Classroom::Student(child);
    timings.Ask(tablet, Query("students").Where("parentUid", Classroom::Guardian(child)));
    for (int change = 0; change < 4; ++change) timings.Ask(tablet, Classroom::ProgressMirror(child));
    // Runs once for an entry that was found, and not at all when the answer holds no document.
    for (const auto& entry : timings.Ask(tablet, GetRequest{EntryPath(student)}).documents) {
        // A little faster than the stored time, so that each round changes the entry: 700.5
        // becomes 700.499, then 700.498.
        const double time = entry.Number("bestTimeSeconds") - 0.001;
        Fields result = EntryFields(student, time, time);
        result["updatedAt"] = ServerTimestamp();
        // The commit names the version that was just read. Each child has an entry of its own, so
        // clients in this benchmark do not compete for the same one.
        timings.Ask(tablet, CommitRequest{Batch().Merge(entry.path, result).writes, {{entry.path, entry.version}}});
    }
    timings.Ask(tablet, Classroom::Leaderboard());
    timings.Ask(tablet, GetRequest{"students/" + student});
    timings.Ask(tablet, Query("classrooms/c1/quizzes"));
    timings.Ask(tablet, Query("students/" + student + "/quizResults"));
}

void FortyClientsPlayWithoutAPause(benchmark::State& state, Engine engine) {
    const Classroom room(engine);
    Timings load;
    // The load is assigned, not added up, so the counters below describe the last iteration.
    // ON_BOTH_ENGINES asks for just one.
    for (auto _ : state) {
        load = RunLoad(ClassSize, 4s, [&](int child, Timings& own) { PlayAChapter(room.tablets[child], child, own); });
    }
    state.counters = {{"requests_per_s", load.PerSecond()},
                      {"p50_ms", load.Percentile(50)},
                      {"p99_ms", load.Percentile(99)},
                      {"errors", load.errors}};
    Judge(state, "p99 under 50 ms", load.Percentile(99) < 50 && load.errors == 0);
}

void AThousandClientsStayConnected(benchmark::State& state, Engine engine) {
    constexpr int Clients = 1000;
    // Each connection takes a file descriptor, and the usual soft limit leaves little room for a
    // thousand. It is raised before the room is built, as a process inherits the limits in force
    // when it is started.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const Classroom room(engine);
    std::vector<Visitor> tablets;
    // A thousand connections share the forty sign-ins: client 41 carries the token of child 1, and
    // later mirrors that child's progress, which its token must match.
    for (int i = 0; i < Clients; ++i) tablets.emplace_back(room.Connect()).token = room.tablets[i % ClassSize].token;
    Timings load;
    for (auto _ : state) {
        load = RunLoad(Clients, 5s, [&](int i, Timings& own) {
            own.Ask(tablets[i], Classroom::ProgressMirror(i % ClassSize));
            own.Ask(tablets[i], Classroom::Leaderboard());
        });
    }
    state.counters = {
        {"requests_per_s", load.PerSecond()}, {"slowest_ms", load.Percentile(100)}, {"errors", load.errors}};
    // Percentile 100 is the slowest request of the run, in milliseconds, so a single answer of ten
    // seconds or more misses the target.
    Judge(state, "no error, and no answer later than a game waits", load.errors == 0 && load.Percentile(100) < 10'000);
}

/// The same bytes, with the same settings, but without accounts, rules, index or JSON. Writes that wait together share
/// one commit, as they do in the store.
class BareWriter {
public:
    explicit BareWriter(const TestDatabase& database) : sql(database.Connector()()) {
        sql->Run("CREATE TABLE bare (id INTEGER PRIMARY KEY, fields TEXT)");
    }

    /// Returns when the row is on disk.
    void Write(std::int64_t id, std::string_view fields) {
        // Lives on the caller's stack while another thread may write it. That holds because Write
        // does not return before the row is marked as done, which also keeps the caller's text
        // alive behind the view.
        Row mine{id, fields};
        std::unique_lock lock(mutex);
        waiting.push_back(&mine);
        // A thread wakes for one of two reasons: another thread has written its row, or nobody is
        // writing and it must lead the next group itself.
        groupEnded.wait(lock, [&] { return mine.isDone || !isWriting; });
        if (mine.isDone) return;

        // Takes the leader's own row and those that queued up meanwhile. If 39 threads arrive
        // during one commit, the first to wake writes all 39 rows in the next, and the other 38
        // find theirs done.
        const auto group = std::exchange(waiting, {});
        isWriting = true;
        // Others must be able to queue up during the commit, or there would be no groups.
        // Meanwhile isWriting keeps them off the connection, which has one user at a time.
        lock.unlock();
        sql->BeginWriting();
        for (const Row* row : group) {
            sql->Send("INSERT INTO bare VALUES ($1, $2) ON CONFLICT (id) DO UPDATE SET fields = excluded.fields",
                      {row->id, row->fields});
        }
        sql->Run("COMMIT");
        lock.lock();
        isWriting = false;
        // Marked after the commit and under the mutex. Once the lock is released, the owners may
        // return and their rows are gone, so the group must not be touched after that.
        for (Row* row : group) row->isDone = true;
        groupEnded.notify_all();
    }

private:
    struct Row {
        std::int64_t id;
        std::string_view fields;
        bool isDone = false;
    };

    const std::unique_ptr<SqlConnection> sql;
    std::mutex mutex;
    std::condition_variable groupEnded;
    std::vector<Row*> waiting;
    bool isWriting = false;
};

/// Each of `clients` threads writes its own row again and again, through one bare writer. Each write changes the row,
/// as each of the game's does: SQLite does not even sync a commit that changes nothing.
double BareWritesPerSecond(Engine engine, int clients, std::chrono::milliseconds duration) {
    const TestDatabase database(engine);
    // Declared after the database, so that its connection is closed before the database goes.
    BareWriter writer(database);
    const std::string fields = Wire::Encode(Request{Classroom::ProgressMirror(0)});
    const Timings run = RunLoad(clients, duration, [&](int client, Timings& own) {
        // The number of writes so far ends the text, so a client's first write ends in 0 and its
        // next in 1, and no commit is left without a change.
        writer.Write(client, fields + std::to_string(own.milliseconds.size()));
        // Only the number of samples matters here, since PerSecond divides it by the run's
        // seconds. The zero is no measured time.
        own.milliseconds.push_back(0);
    });
    return run.PerSecond();
}

/// Forty clients share commits, and the floor's forty writers share them in the same way. A client that is alone has
/// nobody to share a commit with, so it stands beside one bare writer alone.
void DurableWritesAgainstABareWriter(benchmark::State& state, Engine engine) {
    Classroom room(engine);
    const auto mirror = [&](int child, Timings& own) {
        own.Ask(room.tablets[child], Classroom::ProgressMirror(child));
    };
    double bareAlone = 0, bareTogether = 0;
    Timings alone, together;
    for (auto _ : state) {
        // The floor and the server take turns within the iteration, for the same time and with the
        // same number of clients, so that the two rates can be divided.
        bareAlone = BareWritesPerSecond(engine, 1, 2s);
        alone = RunLoad(1, 2s, mirror);
        bareTogether = BareWritesPerSecond(engine, ClassSize, 3s);
        together = RunLoad(ClassSize, 3s, mirror);
    }
    const double ratio = together.PerSecond() / bareTogether;
    state.counters = {{"floor_forty_per_s", bareTogether},
                      {"forty_clients_per_s", together.PerSecond()},
                      {"ratio", ratio},
                      {"floor_one_per_s", bareAlone},
                      {"one_client_per_s", alone.PerSecond()},
                      {"one_client_ratio", alone.PerSecond() / bareAlone}};
    Judge(state, "forty clients at least half as fast as forty bare writers", ratio >= 0.5 && together.errors == 0);
}

/// Copies the class's leaderboard to other classrooms, row by row, which is far quicker than importing them.
void FillTo(int documents, const TestDatabase& database) {
    const auto sql = database.Connector()();
    const auto original = Classroom::Leaderboard().collection;
    sql->BeginWriting();
    // The original board counts as the first. For 1,000 documents, 1000 / 40 = 25, so boards 1 to
    // 24 are copies; for a million there are 24,999.
    for (int board = 1; board < documents / ClassSize; ++board) {
        // Odd boards become "d-1", "d-3" and even ones "b-2", "b-4". The original, under "c1",
        // thus sorts between the copies and not at an end of the index.
        const auto copy = fmt::format("classrooms/{}-{}/chapterLeaderboards/chapter_1/entries", "bd"[board % 2], board);
        // Documents and index rows are copied together in one transaction, so that a copied board
        // has the same rows in both tables as the original.
        sql->Run("INSERT INTO documents SELECT $1, id, version, fields FROM documents WHERE collection = $2",
                 {copy, original});
        sql->Run("INSERT INTO field_index SELECT $1, field, sort_key, id FROM field_index WHERE collection = $2",
                 {copy, original});
    }
    sql->Run("COMMIT");
}

/// In process, so that the network hides nothing.
void LeaderboardAmongAMillionDocuments(benchmark::State& state, Engine engine) {
    Classroom small(engine), large(engine);
    FillTo(1'000, small.database);
    FillTo(1'000'000, large.database);
    School smallSchool(small.store), largeSchool(large.store);
    const Visitor inSmall(InProcess(smallSchool), "ana"), inLarge(InProcess(largeSchool), "ana");
    Timings thousand, million;
    for (auto _ : state) {
        // The two schools are asked in turn, so that a slow spell of the machine falls on both and
        // hardly moves the ratio.
        for (int turn = 0; turn < 2000; ++turn) {
            thousand.Ask(inSmall, Classroom::Leaderboard());
            million.Ask(inLarge, Classroom::Leaderboard());
        }
    }
    // Medians, so that a few slow requests do not decide the ratio.
    const double ratio = million.Percentile(50) / thousand.Percentile(50);
    state.counters = {
        {"thousand_ms", thousand.Percentile(50)}, {"million_ms", million.Percentile(50)}, {"ratio", ratio}};
    Judge(state, "at most 1.5 times", ratio <= 1.5 && thousand.errors + million.errors == 0);
}

/// The newcomers' passwords have the real cost, and they sign in again and again for as long as the others write,
/// each sending the mark of its last sign-in as the game does.
void WritesWhileFortySignIn(benchmark::State& state, Engine engine) {
    const Classroom room(engine);
    const auto email = [](int i) { return fmt::format("newcomer{}@example.org", i); };
    std::vector<Visitor> newcomers;
    // The accounts are made before the timed loop, so the cost of signing up is in none of the
    // figures.
    for (int i = 0; i < ClassSize; ++i) {
        newcomers.emplace_back(room.Connect()).Ask(SignUpRequest{"Newcomer", email(i), TestPassword});
    }
    const auto mirror = [&](int child, Timings& own) {
        own.Ask(room.tablets[child], Classroom::ProgressMirror(child));
    };
    // One element for each newcomer, used by that client's thread alone, so the threads need no
    // lock.
    std::vector<std::string> marks(ClassSize);
    const auto signIn = [&](int i, Timings& own) {
        marks[i] = own.Ask(newcomers[i], SignInRequest{email(i), TestPassword, marks[i]}).device;
    };
    Timings quiet, busy, signIns;
    for (auto _ : state) {
        quiet = RunLoad(ClassSize, 3s, mirror);
        // Runs beside the writes for the same three seconds. It is joined at the end of the
        // iteration, and just then may signIns be read.
        const std::jthread storm([&] { signIns = RunLoad(ClassSize, 3s, signIn); });
        busy = RunLoad(ClassSize, 3s, mirror);
    }
    const double ratio = busy.PerSecond() / quiet.PerSecond();
    state.counters = {{"quiet_p99_ms", quiet.Percentile(99)},
                      {"busy_p99_ms", busy.Percentile(99)},
                      {"write_rate_ratio", ratio},
                      {"sign_in_p99_ms", signIns.Percentile(99)}};
    Judge(state, "writes keep half their rate", ratio >= 0.5 && busy.errors + signIns.errors == 0);
}

// One iteration is enough, as the bodies set the length of their own runs. The captured name tells
// the engines apart in the report.
#define ON_BOTH_ENGINES(name)                                                                 \
    BENCHMARK_CAPTURE(name, Sqlite, Engine::Sqlite)->Iterations(1)->Unit(benchmark::kSecond); \
    BENCHMARK_CAPTURE(name, Postgres, Engine::Postgres)->Iterations(1)->Unit(benchmark::kSecond)

ON_BOTH_ENGINES(FortyClientsPlayWithoutAPause);
ON_BOTH_ENGINES(AThousandClientsStayConnected);
ON_BOTH_ENGINES(DurableWritesAgainstABareWriter);
ON_BOTH_ENGINES(LeaderboardAmongAMillionDocuments);
ON_BOTH_ENGINES(WritesWhileFortySignIn);

}  // namespace
}  // namespace salita
