#pragma once

#include "Support/Playtest.h"

/// The player's way through the screens before a level, with nothing but taps and typing.
namespace salita::ScreenSteps {

inline const std::string DemoEmail = "ana@example.org", DemoPassword = "salita123", DemoClassCode = "RIZAL5";

/// From a game that has just started to the login.
void OpenLogin(Playtest& game);

/// Types into the login and presses its button, whatever comes of it.
void SubmitLogin(Playtest& game, const std::string& email, const std::string& password);

/// From the login to the picker, with its students listed.
void SignIn(Playtest& game, const std::string& email = DemoEmail, const std::string& password = DemoPassword);

/// From the picker to the form, filled in and validated but not yet submitted.
void FillStudentForm(Playtest& game, const std::string& name, const std::string& classCode = DemoClassCode);

/// From the picker, through the form, and back.
void CreateStudent(Playtest& game, const std::string& name);

/// From the picker to that student's home page.
void OpenStudent(Playtest& game, const std::string& name);

/// From the home page to the map, skipping its video.
void OpenMap(Playtest& game);

/// From the map to the first scene of a level (1 to 5), skipping the map's video if it plays, and the level's.
void OpenLevel(Playtest& game, int number);

}  // namespace salita::ScreenSteps
