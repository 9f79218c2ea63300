/*
 * Builds the class that the school benchmarks share and drives load against it. The constructor
 * imports the families and their leaderboard entries straight into the store, then gives each
 * child a connected visitor. RunLoad lets each client thread fill a Timings of its own, and merges
 * them after the threads have ended.
 */
#include "Classroom.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "Cloud/HttpTransport.h"

namespace salita {

using Clock = std::chrono::steady_clock;

Response Timings::Ask(const Visitor& visitor, Visitor::Body request) {
    const auto start = Clock::now();
    Response response = visitor.Ask(std::move(request));
    // A failed request is timed too, so it counts in the percentiles and in the rate.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    errors += !response.status.Ok();
    return response;
}

double Timings::Percentile(double percent) const {
    auto sorted = milliseconds;
    std::ranges::sort(sorted);
    // The index is rounded down: of 200 samples, percent 99 takes 199 * 99 / 100 = 197.01, so
    // index 197. There must be at least one sample.
    return sorted.at(static_cast<std::size_t>(static_cast<double>(sorted.size() - 1) * percent / 100));
}

Timings RunLoad(int clients, std::chrono::milliseconds duration, const std::function<void(int, Timings&)>& step) {
    // Sized before the threads start and not resized after, so each thread can write to its own
    // element without a lock.
    std::vector<Timings> ofClients(clients);
    const auto start = Clock::now();
    std::vector<std::jthread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            // The clock is read after a step, so each client finishes at least one step, and the
            // run may outlast the duration.
            do step(client, ofClients[client]);
            while (Clock::now() < start + duration);
        });
    }
    // Joins the threads. This must come before the clock and the samples are read, so that the
    // last steps are counted in both.
    threads.clear();

    Timings all{.seconds = std::chrono::duration<double>(Clock::now() - start).count()};
    for (const auto& own : ofClients) {
        all.milliseconds.insert(all.milliseconds.end(), own.milliseconds.begin(), own.milliseconds.end());
        all.errors += own.errors;
    }
    return all;
}

Classroom::Classroom(Engine engine) : database(engine) {
    auto school = SmallSchool();
    for (int child = 0; child < ClassSize; ++child) {
        AddFamily(school, Guardian(child), Student(child));
        // From 700.5 for child 0 down to 349.5 for child 39, so no two entries tie.
        const double time = 700.5 - child * 9;
        school.documents[EntryPath(Student(child))] = EntryFields(Student(child), time, time);
    }
    Import(store, school);
    for (int child = 0; child < ClassSize; ++child) tablets.emplace_back(Connect(), Guardian(child));
}

CommitRequest Classroom::ProgressMirror(int child) {
    // Shared by the client threads. Its growth makes each mirrored progress differ from the one
    // before.
    static std::atomic<int> coins = 0;
    const Fields progress{{"currentLevel", 2},
                          {"highestUnlockedLevel", 2},
                          {"coins", ++coins},
                          {"completedLevels", std::vector{1}},
                          {"rewardedLevels", std::vector{1, 1003, 1001, 1004, 1002}},
                          {"studentId", Student(child)},
                          {"parentUid", Guardian(child)},
                          {"teacherId", "t1"},
                          {"classroomId", "c1"},
                          {"lastPlayedAt", ServerTimestamp()}};
    return {Batch().Merge(CloudPath({"students", Student(child), "progress", "current"}), progress).writes};
}

Query Classroom::Leaderboard() {
    return Query("classrooms/c1/chapterLeaderboards/chapter_1/entries").OrderBy("bestTimeSeconds").Limit(100);
}

std::unique_ptr<Transport> Classroom::Connect() const {
    return ConnectToSchool(server.address, tls.certificate);
}

}  // namespace salita
