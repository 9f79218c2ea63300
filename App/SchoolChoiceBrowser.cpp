#include "Cloud/HttpTransport.h"
#include "SchoolChoice.h"

namespace salita {

// A page cannot hold a school of its own, and the browser checks the certificate: an empty address is the page's.
std::unique_ptr<Transport> ChooseSchool(const std::optional<std::string>& address, const std::string&,
                                        const std::string&) {
    return ConnectToSchool(address.value_or(""));
}

}  // namespace salita
