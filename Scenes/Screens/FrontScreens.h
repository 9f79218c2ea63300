#pragma once

#include "Engine/Scene.h"

/// The scenes on the way from the title to a level.
namespace salita {

void BuildMainMenu(Scene& scene);
void BuildGuardianLogin(Scene& scene);
void BuildGuardianSignUp(Scene& scene);
void BuildParentMenu(Scene& scene);
void BuildStudentForm(Scene& scene);
void BuildStudentPicker(Scene& scene);
void BuildHomePage(Scene& scene);
void BuildMap(Scene& scene);

}  // namespace salita
