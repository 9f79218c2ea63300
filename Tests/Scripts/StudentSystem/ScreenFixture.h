/*
 * Gives screen tests a game to play and direct access to the database of the school behind it, so
 * that they can plant documents and read back what the game stored.
 */
#pragma once

#include "Admin/Admin.h"
#include "Embedded/EmbeddedSchool.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ScreenSteps.h"

namespace salita {

/// A game on the demo school, and the keys to that school's database.
class ScreenFixture : public testing::Test {
protected:
    using Fault = FaultyTransport::Fault;

    void AddToSchool(std::string_view importJson) { Import(*school, ImportFile::Parse(importJson)); }

    Document AtSchool(const std::string& path) {
        Document found;
        school->Read([&](Tables& tables) { found = tables.documents.Get(path); });
        return found;
    }

    void OpenPicker() {
        game.Open("GuardianLoginScene");
        ScreenSteps::SignIn(game);
    }

    Playtest game;
    // Opened in the game's folder, so it must stay declared after `game`, which is constructed
    // first.
    std::unique_ptr<Store> school = OpenEmbeddedStore(game.Folder());
};

}  // namespace salita
