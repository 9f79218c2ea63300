/*
 * Chooses by whether an address is present, not by its text: even an empty one goes to
 * ConnectToSchool, leaving dataFolder unused.
 */
#include "SchoolChoice.h"

#include "Cloud/HttpTransport.h"
#include "Embedded/EmbeddedSchool.h"

namespace salita {

std::unique_ptr<Transport> ChooseSchool(const std::optional<std::string>& address, const std::string& certificate,
                                        const std::string& dataFolder) {
    return address ? ConnectToSchool(*address, certificate) : OpenEmbeddedSchool(dataFolder);
}

}  // namespace salita
