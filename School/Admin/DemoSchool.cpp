#include "Admin/DemoSchool.h"

#include "Admin/Admin.h"
#include "Cloud/Model/Json.h"
#include "Core/Assets.h"
#include "Store/Secrets.h"

namespace salita {

void FillWithDemoSchool(Tables& tables) {
    ImportFile::Load(RequiredAssetPath("School/demo-school.json")).ApplyTo(tables);
}

std::optional<DemoAccount> FindWorkingDemoAccount(Store& store) {
    const JsonValue published = ParseJsonObject(ReadWholeFile(RequiredAssetPath("School/demo-sign-in.json")));
    const DemoAccount demo{TextMember(published, "email"), TextMember(published, "password"),
                           TextMember(published, "classCode")};
    std::optional<Account> account;
    store.Read([&](Tables& tables) { account = tables.accounts.Find(demo.email); });
    return account && PasswordMatches(account->passwordHash, demo.password) ? std::optional(demo) : std::nullopt;
}

}  // namespace salita
