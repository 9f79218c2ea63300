/*
 * Checks a teacher's details, then makes the account, its user document and, where needed, the
 * teacher's document in a single Write. The user document carries the teacher's id, which is what
 * ties the sign-in to the teacher's document.
 */
#include "Admin/Teachers.h"

#include <fmt/core.h>

#include "Cloud/Model/Validation.h"
#include "Core/Text.h"
#include "Store/Secrets.h"

namespace salita {

std::string AddTeacher(Store& store, const TeacherAccount& teacher) {
    const auto email = NormalEmail(teacher.email);
    const auto name = Trim(teacher.fullName);
    if (!email) throw BadInput(fmt::format("{} is not an email address.", teacher.email));
    if (name.empty()) throw BadInput("The teacher needs a name, as --name \"Luz Reyes\" gives it.");
    if (!teacher.teacherId.empty() && !IsValidId(teacher.teacherId)) {
        throw BadInput("A teacher's id must not be empty or hold a \"/\".");
    }
    RequireLongPassword(teacher.password);
    // The random uid and the slow hash are made before the Write, which is then short.
    const Account account{RandomId(), *email, HashPassword(teacher.password)};
    const std::string teacherId = teacher.teacherId.empty() ? "teacher-" + RandomId() : teacher.teacherId;

    store.Write([&](Tables& tables) {
        if (tables.accounts.Find(*email)) throw BadInput(fmt::format("{} already has an account.", *email));
        tables.accounts.Add(account);
        tables.documents.Put({.path = CloudPath({"users", account.uid})},
                             {{"role", "teacher"}, {"fullName", name}, {"email", *email}, {"teacherId", teacherId}});
        const Document stored = tables.documents.Get(CloudPath({"teachers", teacherId}));
        // A document that is already there keeps its own name and other fields; the given name
        // then goes only into the user document.
        if (!stored.Exists()) tables.documents.Put(stored, {{"fullName", name}});
    });
    return teacherId;
}

}  // namespace salita
