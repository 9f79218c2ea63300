/*
 * Loads the demo school from one asset and its published sign-in and class code from another. The
 * two finders compare what is published with what a store holds now, so they give nothing once the
 * account, its password or the code no longer fits.
 */
#include "Admin/DemoSchool.h"

#include "Admin/Admin.h"
#include "Cloud/Model/Json.h"
#include "Core/Assets.h"
#include "Store/Secrets.h"

namespace salita {

void FillWithDemoSchool(Tables& tables) {
    ImportFile::Load(RequiredAssetPath("School/demo-school.json")).ApplyTo(tables);
}

DemoAccount PublishedDemo() {
    const JsonValue published = ParseJsonObject(ReadWholeFile(RequiredAssetPath("School/demo-sign-in.json")));
    return {TextMember(published, "email"), TextMember(published, "password"), TextMember(published, "classCode")};
}

std::optional<DemoAccount> FindWorkingDemoAccount(Store& store) {
    const DemoAccount demo = PublishedDemo();
    std::optional<Account> account;
    // The account is copied out, so that the slow password check runs after the Read has ended.
    store.Read([&](Tables& tables) { account = tables.accounts.Find(demo.email); });
    return account && PasswordMatches(account->passwordHash, demo.password) ? std::optional(demo) : std::nullopt;
}

std::optional<std::string> FindActiveDemoClassCode(Store& store) {
    const std::string code = PublishedDemo().classCode;
    bool isActive = false;
    store.Read([&](Tables& tables) {
        isActive = tables.documents.Get(CloudPath({"classCodes", code})).Flag("isActive");
    });
    return isActive ? std::optional(code) : std::nullopt;
}

}  // namespace salita
