/*
 * Answers the client's requests inside the game's own process, from a database file in its data
 * folder. The store is opened by the first call that needs it and then kept, and a web server for
 * the sign-up page joins it once its address is asked for. Both work on the same store.
 */
#include "Embedded/EmbeddedSchool.h"

#include "Admin/DemoSchool.h"
#include "Cloud/Model/Wire.h"
#include "Core/Log.h"
#include "Server/Server.h"
#include "Store/Sqlite.h"

namespace salita {
namespace {

class InProcessTransport : public Transport {
public:
    explicit InProcessTransport(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    Response Exchange(const Request& request, std::stop_token) override {
        try {
            // If opening fails, `store` stays null, so the next request tries again.
            return School(OpenedStore()).Handle(request);
        } catch (const std::exception& error) {
            return Response::Failure(CloudError::Unavailable,
                                     fmt::format("The school cannot be opened: {}", error.what()));
        }
    }

    // The device's own school is one of the client's services.
    CloudStatus CheckDependencies() override { return Exchange({CheckRequest{}}, {}).status; }

    std::string SignUpAddress() override {
        try {
            // Made at the first call and kept, so later calls give the same server's address. A
            // failed start leaves it null for another try.
            if (!server) server = std::make_unique<Server>(OpenedStore(), ServerSettings{.isSignUpOnly = true});
            return server->Address() + std::string(Wire::SignUpPage);
        } catch (const std::exception& error) {
            Log::Error("The sign-up page cannot be served: {}", error.what());
            return "";
        }
    }

    std::optional<DemoAccount> FindDemoAccount() override { return FindWorkingDemoAccount(OpenedStore()); }

private:
    Store& OpenedStore() {
        // The lock covers both the test and the opening, so two threads cannot open the file
        // twice. The reference stays valid after it, as the store is not replaced while this
        // object lives.
        const std::scoped_lock lock(mutex);
        if (!store) store = OpenEmbeddedStore(dataFolder);
        return *store;
    }

    const std::filesystem::path dataFolder;
    std::mutex mutex;
    std::unique_ptr<Store> store;
    // Declared after the store, and so destroyed before it, because the server works on it.
    std::unique_ptr<Server> server;
};

}  // namespace

std::unique_ptr<Transport> OpenEmbeddedSchool(std::filesystem::path dataFolder) {
    return std::make_unique<InProcessTransport>(std::move(dataFolder));
}

std::unique_ptr<Store> OpenEmbeddedStore(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return std::make_unique<Store>(SqliteFile(dataFolder / "school.db"), FillWithDemoSchool);
}

}  // namespace salita
