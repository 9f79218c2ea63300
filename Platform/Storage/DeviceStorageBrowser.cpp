/*
 * Gives a fixed path, and passes each Keep on to a JavaScript function.
 */
#include "Storage/DeviceStorage.h"

extern "C" void salita_keep_data_folder();  // DeviceStorageBrowser.js

namespace salita::DeviceStorage {

std::string DefaultPath() {
    return "/salita";
}

void Keep() {
    salita_keep_data_folder();
}

}  // namespace salita::DeviceStorage
