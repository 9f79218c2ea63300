#pragma once

#include "Store/Store.h"

/// Teachers' accounts, which only whoever holds the database makes: a teacher signs in to the school's website with
/// one and reaches the classrooms that name its `teachers/` document.
namespace salita {

struct TeacherAccount {
    std::string email;
    std::string password;
    std::string fullName;

    /// The `teachers/` document that it stands for: one already there, or a new one under this id. A new id is chosen
    /// when empty.
    std::string teacherId;
};

/// Makes the account and its user document, and the teacher's document when there is none yet; gives the teacher's
/// id. Bad input is a `BadInput`.
std::string AddTeacher(Store& store, const TeacherAccount& teacher);

}  // namespace salita
