/*
 * Binds the names by which scenes are opened to the functions that fill them. The builders are
 * only listed here, not run; screens and stage ends refer to a scene by its name alone.
 */
#include "SceneList.h"

#include "Level1/Level1.h"
#include "Level2/Level2.h"
#include "Level3/Level3.h"
#include "Mountain/Mountain.h"
#include "Screens/ChapterCompleteScene.h"
#include "Screens/FrontScreens.h"
#include "Screens/VideoScenes.h"

namespace salita {

// The compiler does not check a name against its uses. If EndingScene were renamed here, for
// instance, the string that the summit hands to AddStageEnd would have to change with it, and so
// would a name passed to LoadScene.
std::vector<SceneEntry> AllScenes() {
    return {
        // Screens
        {"MainMenuScene", BuildMainMenu},
        {"GuardianLoginScene", BuildGuardianLogin},
        {"GuardianSignUpScene", BuildGuardianSignUp},
        {"AdminParentScene", BuildParentMenu},
        {"CreateStudentAccountScene", BuildStudentForm},
        {"ManageStudentAccountScene", BuildStudentPicker},
        {"HomePageScene", BuildHomePage},
        {"MapScene", BuildMap},
        {"LoadingScene", BuildLoadingScene},
        {"EndingScene", BuildEndingScene},

        // The classroom
        {"ChapterCompleteScene", BuildChapterCompleteScene},

        // Level 1
        {"Level1", BuildStreet},
        {"Level1.2_SirenaCove", BuildSirenaCove},
        {"Level1.3_Manananggal", BuildPlaza},

        // Level 2
        {"Level2", BuildLolosVillage},
        {"Level2.1_FelyBackyard", BuildFelyBackyard},
        {"Level2.2_BaldForest", BuildBaldForest},
        {"Level2.3_NunoMound", BuildNunoMound},

        // Level 3
        {"Level3", BuildGrove},
        {"Level3.2_KapreBridge", BuildKapreBridge},

        // Levels 4 and 5
        {"Level4", BuildCave},
        {"Level5", BuildSummit},
    };
}

}  // namespace salita
