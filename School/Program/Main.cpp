/*
 * Runs the salita-school command line: one subcommand is required, and its callback opens the
 * store, does the work and reports. The callbacks run within app.parse, after the options have
 * been written to the variables in Run that they refer to. The exit status is 0 for success or
 * help, 2 for a command line that does not parse, and 1 for anything else that is thrown. Serving
 * differs from the other commands in that it stays until a signal ends it.
 */
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Admin/Admin.h"
#include "Admin/Teachers.h"
#include "Core/Log.h"
#include "Postgres/Postgres.h"
#include "Server/Server.h"
#include "Store/Sqlite.h"

namespace salita {
namespace {

enum class IfMissing { Create, Fail };

// Fail keeps a mistyped file name from becoming a new, empty database. It has no bearing on a
// PostgreSQL address, which is handed on before the check.
Store OpenStore(const std::string& database, IfMissing ifMissing) {
    if (IsPostgresAddress(database)) return Store(PostgresDatabase(database));
    if (database.empty() || database.find("://") != database.npos) {
        throw std::runtime_error("the database must be a file or a postgresql:// address");
    }
    if (ifMissing == IfMissing::Fail && !std::filesystem::exists(database)) {
        throw std::runtime_error("there is no database at " + database);
    }
    return Store(SqliteFile(database));
}

std::string ReadLine() {
    std::string line;
    std::getline(std::cin, line);
    return line;
}

/// At a terminal it is asked for twice, and not shown.
std::string ReadPassword() {
    termios shown;
    // This fails when standard input is a pipe or a file. Then a single line is the password, with
    // no prompt and no repeat, so that scripts can give it.
    if (tcgetattr(STDIN_FILENO, &shown) != 0) return ReadLine();

    termios hidden = shown;
    // ECHONL still shows the line break, so that the next prompt starts on a line of its own.
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    // The prompts go to standard error and leave standard output to the command's result.
    std::cerr << "New password: ";
    const auto password = ReadLine();
    std::cerr << "Once more: ";
    const auto repeated = ReadLine();
    // Put back before the comparison, since its throw would otherwise leave the terminal without
    // echo.
    tcsetattr(STDIN_FILENO, TCSANOW, &shown);
    if (password != repeated) throw std::runtime_error("the two passwords differ");
    return password;
}

/// Each connection is an open file, and the usual limit is too low for a large school.
std::size_t AllowMostOpenFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit as far as the hard one without special rights.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

/// The web build that `cmake --install` put beside the program's folder (or in web/ within it), if there is one.
std::filesystem::path InstalledGame() {
    // The link leads to the running program, whatever folder it was started from. For
    // /opt/salita/bin/salita-school the places tried are /opt/salita/bin/web and then
    // /opt/salita/share/salita/web.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {programFolder / "web", programFolder.parent_path() / "share" / "salita" / "web"}) {
        if (std::filesystem::is_regular_file(folder / "index.html")) return folder;
    }
    return {};
}

void Serve(const std::string& database, ServerSettings settings) {
    // A quarter of the files stays free for other uses than the crowd. With a limit of 4096, a
    // crowd of 5000 is cut to 3072.
    settings.crowd = std::min(settings.crowd, AllowMostOpenFiles() * 3 / 4);
    // Writing to a connection that the other side has closed would otherwise end the whole
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    // Threads inherit the mask of the thread that starts them, so this has to come before the
    // store and the server. A signal then waits for sigwait below instead of ending the program at
    // once.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Nobody could sign in, so the server would only seem to work.
    Store store = OpenStore(database, IfMissing::Create);
    if (const auto check = School(store).Handle({CheckRequest()}); !check.status.Ok()) {
        throw std::runtime_error("the school's database cannot be written, so the server does not start");
    }
    // It serves for as long as this object lives. Being declared after the store, it is destroyed
    // first, while the store can still answer the last requests.
    const Server server(store, settings);
    Log::Info("Serving the school at {}{}", server.Address(),
              settings.game.empty() ? "" : ", and the game from " + settings.game.string());
    int received = 0;
    sigwait(&endings, &received);
    Log::Info("Stopping once the requests under way are answered");
}

int Run(int argc, char** argv) {
    CLI::App app("Keeps the accounts and documents of a Salita school, and serves them to its games.", "salita-school");
    app.require_subcommand(1);
    // The commands share these two, which works because only one of them runs. `subject` is a
    // file, a path or an email address, depending on the command.
    std::string database, subject;
    const auto addCommand = [&](const char* name, const char* description) {
        auto* command = app.add_subcommand(name, description);
        command->add_option("--database", database, "A file, or a postgresql:// address")->type_name("DB")->required();
        return command;
    };

    auto* importing = addCommand("import", "Add or replace what a file names, all or nothing");
    importing->add_option("FILE", subject, "Accounts and documents as JSON")->required();
    importing->callback([&] {
        // Read and checked before the store is opened, so a faulty file does not leave a new
        // database behind.
        const auto file = ImportFile::Load(subject);
        Store store = OpenStore(database, IfMissing::Create);
        Import(store, file);
        fmt::print("Imported {} account(s) and {} document(s).\n", file.accounts.size(), file.documents.size());
    });

    bool withAccounts = false;
    auto* exporting = addCommand("export", "Print documents in the import format");
    auto* path = exporting->add_option("PATH", subject, "Only the documents at or under this path");
    // Asking for the accounts along with a PATH is an error of the command line. With neither,
    // `subject` stays empty and every document is printed, without the accounts.
    exporting->add_flag("--accounts", withAccounts, "Everything, with the accounts' password hashes")->excludes(path);
    exporting->callback([&] {
        Store store = OpenStore(database, IfMissing::Fail);
        withAccounts ? ExportEverything(store, std::cout) : ExportDocuments(store, subject, std::cout);
    });

    auto* removing = addCommand("remove", "Remove one document, such as a row of a class's board");
    removing->add_option("PATH", subject, "The document's path")->required();
    removing->callback([&] {
        Store store = OpenStore(database, IfMissing::Fail);
        // Removing nothing counts as a failure, so a script sees status 1 for a mistyped path.
        if (!RemoveDocument(store, subject)) throw std::runtime_error("there is no document at " + subject);
        fmt::print("Removed {}.\n", subject);
    });

    auto* setPassword =
        addCommand("set-password", "Read an account's new password from the terminal or standard input");
    setPassword->add_option("EMAIL", subject, "The account's email address")->required();
    setPassword->callback([&] {
        // Opened before the password is asked for, so a wrong database is reported before anyone
        // types.
        Store store = OpenStore(database, IfMissing::Fail);
        SetPassword(store, subject, ReadPassword());
        fmt::print("The password of {} is changed.\n", subject);
    });

    TeacherAccount teacher;
    auto* addTeacher = addCommand("add-teacher",
                                  "Make a teacher's account for the school's website, reading its password as "
                                  "set-password does");
    addTeacher->add_option("EMAIL", teacher.email, "The teacher's email address")->required();
    addTeacher->add_option("--name", teacher.fullName, "As the children and guardians see it")->required();
    addTeacher->add_option("--teacher", teacher.teacherId, "The teachers/ document that it stands for, if there is one")
        ->type_name("ID");
    addTeacher->callback([&] {
        // Unlike set-password, this may create the file, since a teacher can be the first account
        // in it.
        Store store = OpenStore(database, IfMissing::Create);
        teacher.password = ReadPassword();
        const auto id = AddTeacher(store, teacher);
        fmt::print("{} can sign in to the school's website as the teacher teachers/{}.\n", teacher.email, id);
    });

    // By default only programs on the same machine can connect; others need --listen.
    ServerSettings settings{.listen = "127.0.0.1:8443"};
    auto* serve = addCommand("serve", "Serve the school and its sign-up page until SIGTERM");
    serve->add_option("--listen", settings.listen, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    auto* certificate =
        serve->add_option("--certificate", settings.certificate, "For HTTPS, as PEM")->type_name("FILE");
    auto* key = serve->add_option("--key", settings.key, "The certificate's private key")->type_name("FILE");
    // Each needs the other, so giving just one is refused while the command line is read.
    certificate->needs(key);
    key->needs(certificate);
    auto* game = serve->add_option("--game", settings.game,
                                   "The web build's folder, served at / (by default the installed "
                                   "share/salita/web, where there is one)");
    game->type_name("DIR");
    serve->callback([&] {
        // The count tells whether the option was given, so the installed build never replaces a
        // folder that was named.
        if (game->count() == 0) settings.game = InstalledGame();
        Serve(database, settings);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. Its type derives from ParseError, so this handler must
        // stand before the next one.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see salita-school --help)", error.what());
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace salita

int main(int argc, char** argv) {
    // Catching here also makes sure that the stack unwinds, so open stores are destroyed in order;
    // for an uncaught exception the language does not promise that.
    try {
        return salita::Run(argc, argv);
    } catch (const std::exception& error) {
        salita::Log::Error("{}", error.what());
        return 1;
    }
}
