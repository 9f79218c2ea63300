#pragma once

#include "Engine/Scene.h"
#include "StudentSystem/MessageScreen.h"

namespace salita {

/// The parent menu.
class AdminParentManager : public MessageScreen {
public:
    std::string createStudentScene = "CreateStudentAccountScene";
    std::string manageStudentScene = "ManageStudentAccountScene";
    std::string loginScene = "GuardianLoginScene";

    void GoToCreateStudent() { LoadScene(createStudentScene); }
    void GoToManageStudent() { LoadScene(manageStudentScene); }

    /// Only opens the login: the device remembers the guardian until the next one is admitted.
    void Logout() { LoadScene(loginScene); }
};

}  // namespace salita
