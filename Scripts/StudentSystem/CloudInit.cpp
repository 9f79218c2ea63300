/*
 * Starts the cloud client's dependency check with the scene and only logs the reply, as
 * information or as an error.
 */
#include "StudentSystem/CloudInit.h"

#include "Cloud/CloudClient.h"
#include "Core/Log.h"

namespace salita {

void CloudInit::OnStart() {
    CloudClient::Current().CheckDependencies(NoOwner, [](const CloudStatus& status) {
        if (status.Ok()) return Log::Info("The cloud client is ready.");
        Log::Error("Not all of the cloud client's dependencies could be resolved: {}", status.Name());
    });
}

}  // namespace salita
