/*
 * Passes the scene's chapter number to the shared run manager at the start.
 */
#include "Classroom/ChapterStarter.h"

#include "Classroom/ChapterRunManager.h"

namespace salita {

void ChapterStarter::OnStart() {
    if (ChapterRunManager::Instance) ChapterRunManager::Instance->StartChapter(chapterNumber);
}

}  // namespace salita
