/*
 * Drives the form that adds and edits students by filling fields and tapping buttons, then
 * compares the text on screen, the records on the device and the documents at the school. The
 * constructor extends the demo school and opens the picker, where the tests begin. Faults at the
 * school stand in for a slow or broken connection, and the class size shows whether a student was
 * counted once, twice or not at all.
 */
#include "Cloud/Model/Validation.h"
#include "ScreenFixture.h"
#include "StudentSystem/StudentFiles.h"

namespace salita {
namespace {

using namespace ScreenSteps;
using StudentAccountDatabase::LoadStudents;

class StudentForm : public ScreenFixture {
protected:
    StudentForm() {
        // `OLD`, `HALF` and `GONE` each break one condition of a usable code: no `isActive`, no
        // `classroomId`, and a teacher without a document. `MABINI` is complete and gives the
        // tests a second classroom beside the demo one.
        AddToSchool(R"({"documents": {
            "classrooms/mabini": {"studentCount": 0},
            "teachers/santos": {"fullName": "Jose Santos"},
            "classCodes/MABINI": {"isActive": true, "teacherId": "santos", "classroomId": "mabini", "sectionName": "Mabini"},
            "classCodes/OLD": {"teacherId": "santos", "classroomId": "mabini"},
            "classCodes/HALF": {"isActive": true, "teacherId": "santos"},
            "classCodes/GONE": {"isActive": true, "teacherId": "retired", "classroomId": "mabini"}}})");
        OpenPicker();
    }

    void Validate(const std::string& code) {
        game.Fill("Class code", code);
        game.Tap("Validate code");
        game.Run(0.1f);
    }

    void ExpectRefusal(std::string_view message) {
        game.Tap("Create");
        EXPECT_THAT(game.VisibleText(), testing::HasSubstr(message));
    }

    // The position counts the students that load, not the entries of the index. It has to be
    // stored before the scene opens, as the form reads it from there.
    void Edit(int position) {
        Preferences::Current().SetInt(PreferenceKey::EditingStudentIndex, position);
        game.Open("CreateStudentAccountScene");
    }

    int ClassSize() { return AtSchool("classrooms/rizal").Int("studentCount"); }

    // Initialized after the base class and before the constructor's body, so the game is ready and
    // no test has added a student yet.
    const int sizeAtFirst = ClassSize();
};

TEST_F(StudentForm, AsksForEachMissingAnswerInTurn) {
    game.Tap("Add a student");
    EXPECT_TRUE(game.Shows("Selected Avatar: None") && game.Shows("Selected Gender: None"));
    ExpectRefusal("Please enter the student name.");
    game.Fill("Name", "Lito");
    ExpectRefusal("Please enter the age.");
    // The last one is 2^32 + 10, which would pass as a valid 10 if it were cut to 32 bits.
    for (const char* age : {"0", "-3", "7.5", "ten", "4294967306"}) {
        game.Fill("Age", age);
        ExpectRefusal("Please enter a valid age.");
    }
    game.Fill("Age", " 10 ");
    ExpectRefusal("Please enter the class code.");
    game.Fill("Class code", "mabini");
    ExpectRefusal("Please select an avatar.");
    game.Tap("Boy");
    game.Tap("Girl");
    // No gender was tapped: the first avatar filled it in, and changing the avatar afterwards
    // leaves it as it is.
    EXPECT_TRUE(game.Shows("Selected Avatar: Girl") && game.Shows("Selected Gender: Male"));
    ExpectRefusal("Please validate the class code first.");
    Validate(DemoClassCode);
    game.Fill("Class code", "mabini");
    // This refusal also discards the validation of the earlier code, so the next tap asks for a
    // new one.
    ExpectRefusal("The class code was changed. Please validate it again.");
    ExpectRefusal("Please validate the class code first.");
    EXPECT_TRUE(LoadStudents().empty());
}

TEST_F(StudentForm, SaysWhatIsWrongWithAClassCode) {
    game.Tap("Add a student");
    const std::pair<const char*, const char*> cases[] = {
        {" mabini ", "Valid code for Mabini - Jose Santos."},
        {" ", "Please enter a class code."},
        {"nope", "Invalid classroom code."},
        {"old", "This classroom code is inactive."},
        {"half", "Code found, but classroom data is incomplete."},
        {"gone", "Teacher record not found."},
    };
    for (const auto& [code, message] : cases) {
        Validate(code);
        EXPECT_THAT(game.VisibleText(), testing::HasSubstr(message));
    }

    // A slash would turn the code into a longer document path, so such a code is refused before
    // anything is sent.
    const auto requests = game.School().Requests().size();
    Validate("MABINI/x/y");
    EXPECT_TRUE(game.Shows("Invalid classroom code."));
    EXPECT_EQ(game.School().Requests().size(), requests);

    game.log.Expect("Checking a class code failed");
    game.School().Inject(Fault::Hold);
    Validate("mabini");
    game.WaitForText("Failed to validate class code.");
    // Request 1 finds the code and 2 the teacher, so a fault on the second gives the message about
    // the teacher.
    game.School().Inject(Fault::Fail, 2);
    Validate("mabini");
    game.WaitForText("Failed to load teacher info.");
}

TEST_F(StudentForm, AfterTenWrongCodesTheRightOneSaysHowLongTheAccountMustWait) {
    game.log.Expect("Checking a class code failed");
    game.Tap("Add a student");
    // Ten different wrong codes use up the allowance, and then even the valid demo code is
    // answered with the waiting time.
    for (int i = 0; i < 10; ++i) {
        Validate(fmt::format("NOPE{}", i));
        game.WaitForText("Invalid classroom code.");
    }
    Validate(DemoClassCode);
    game.WaitForText("Too many wrong class codes: this account must wait 5 minutes.");
    game.Screenshot("front/form-must-wait");
}

TEST_F(StudentForm, ASecondTapOnCreateJustAfterASaveLeavesTheSuccessLine) {
    FillStudentForm(game, "Lito");
    game.Tap("Create");
    game.WaitForText("Cloud sync successful.");
    // Lito is stored by now, so treating this tap as a new attempt would replace the success line
    // with the refusal of a duplicate name.
    game.Tap("Create");
    game.Run(0.2f);
    EXPECT_TRUE(game.Shows("Cloud sync successful."));
    EXPECT_FALSE(game.Shows("already exists"));
    game.WaitForScene("ManageStudentAccountScene");
    EXPECT_EQ(LoadStudents().size(), 1);
}

TEST_F(StudentForm, ASlowValidationNeverMixesTwoClassrooms) {
    FillStudentForm(game, "Lito");
    // Holds the teacher lookup for `mabini` after its code has been found. Starting that
    // validation already cancels the one for Rizal, so Create is refused, and once the request is
    // released its late answer must not overwrite the newer validation.
    game.School().Inject(Fault::Hold, 2);
    Validate("mabini");
    ExpectRefusal("Please validate the class code first.");
    Validate(DemoClassCode);
    game.School().Release();
    game.WaitForText("Valid code for Rizal - Luz Reyes.");
    EXPECT_EQ(game.log.Count("Jose Santos"), 0);
}

TEST_F(StudentForm, KeepsAnyNameAsPlainTextAndStopsAtFour) {
    // The last is as long as a name may be, and what is typed beyond is not taken.
    const std::string names[] = {"Niño Santos", "O'Brien", "<b>x</b>",
                                 "Ma. Concepcion Dimaculangan-Villanueva de los Santos y Reyes"};
    ASSERT_EQ(names[3].size(), LongestStudentName);
    // The longest name is typed with " Cruz" behind it, and the checks below expect the field to
    // have dropped exactly that.
    for (const std::string& name : names) CreateStudent(game, name + (name == names[3] ? " Cruz" : ""));
    for (int i = 0; const StudentProfile& student : LoadStudents()) {
        EXPECT_EQ(student.studentName, names[i]);
        EXPECT_EQ(AtSchool("students/" + student.studentId).Text("studentName"), names[i++]);
    }
    FillStudentForm(game, "Fifth");
    ExpectRefusal("You can only create up to 4 student accounts per parent.");
    EXPECT_EQ(ClassSize(), sizeAtFirst + 4);

    game.Tap("Back");
    game.Tap("Choose a student");
    game.Run(0.2f);
    game.Screenshot("front/picker-odd-names");
    OpenStudent(game, names[3]);
    game.Tap("Profile");
    game.Screenshot("front/profile-long-name");
    EXPECT_TRUE(game.Shows("Teacher: Luz Reyes\nSection: Rizal"));
    EXPECT_EQ(StudentAccountDatabase::LoadActiveStudent()->classCodeUsed, DemoClassCode);
}

TEST_F(StudentForm, TheSameNameAgainSendsAStudentWhoNeverReachedTheSchool) {
    game.log.Expect("Writing the student to the school failed");
    FillStudentForm(game, "Lito");
    game.School().Inject(Fault::Fail);
    game.Tap("Create");
    game.WaitForText("Local save worked, but cloud sync failed.");
    game.Screenshot("front/form-unsent");
    game.WaitForText("Maya Cruz");
    EXPECT_FALSE(game.Shows("Lito"));
    const std::string id = LoadStudents().at(0).studentId;

    game.Restart();
    OpenPicker();
    // The name matches without regard to case, and since the first attempt never arrived, it is
    // taken as another try: the record keeps its id, takes the new spelling and is counted once.
    CreateStudent(game, "LITO");
    EXPECT_EQ(LoadStudents().size(), 1);
    EXPECT_EQ(AtSchool("students/" + id).Text("studentName"), "LITO");
    EXPECT_EQ(ClassSize(), sizeAtFirst + 1);

    FillStudentForm(game, "Lito");
    ExpectRefusal("A student with that name already exists for this parent.");
}

TEST_F(StudentForm, AStudentWhoDidArriveIsCountedOnceThoughNobodySawTheAnswer) {
    game.log.Expect("Writing the student to the school failed");
    FillStudentForm(game, "Lito");
    // The school stores Lito although the device is told of a time-out. Sending him again would
    // risk a second count, so here the name is refused, unlike that of a student who never
    // arrived.
    game.School().Inject(Fault::DropAnswer);
    game.Tap("Create");
    game.WaitForText("Maya Cruz");
    FillStudentForm(game, "Lito");
    ExpectRefusal("A student with that name already exists for this parent.");

    game.Fill("Name", "Nena");
    // While the write is held, a second tap and leaving the form must neither repeat nor cancel
    // it. Lito and Nena together make the class grow by 2.
    game.School().Inject(Fault::Hold);
    game.Tap("Create");
    game.Tap("Create");
    game.Tap("Back");
    game.School().Release();
    FillStudentForm(game, "Nena");
    ExpectRefusal("A student with that name already exists for this parent.");
    EXPECT_EQ(ClassSize(), sizeAtFirst + 2);
}

TEST_F(StudentForm, EditsTheStudentItLoadedEvenWhenAnEarlierFileIsMissing) {
    for (const char* name : {"Lost", "Second", "Third"}) CreateStudent(game, name);
    // The index still lists Lost, Second and Third, but only the last two load. Position 1
    // therefore means Third, although Third is entry 2 of the index.
    ASSERT_TRUE(StudentFiles::DeleteStudentFile(LoadStudents().at(0).studentId));

    Edit(1);
    EXPECT_TRUE(game.Shows("Third") && game.Shows("Using saved class code."));
    game.Fill("Name", "Tres");
    game.Tap("Save");
    game.WaitForText("Student account updated successfully. Cloud sync successful.");
    EXPECT_EQ(LoadStudents().at(0).studentName, "Second");
    EXPECT_EQ(AtSchool("students/" + LoadStudents().at(1).studentId).Text("studentName"), "Tres");
    EXPECT_EQ(ClassSize(), sizeAtFirst + 3);
    EXPECT_FALSE(Preferences::Current().HasKey(PreferenceKey::EditingStudentIndex));

    // Two students load, so position 2 is past the end even though the index has three entries.
    // The other fields are filled in so that no earlier refusal hides this one.
    Edit(2);
    game.Fill("Name", "Nobody");
    game.Fill("Age", "9");
    game.Tap("Girl");
    Validate(DemoClassCode);
    ExpectRefusal("Student account not found.");
    EXPECT_EQ(LoadStudents().at(1).studentName, "Tres");
}

TEST_F(StudentForm, AnEditWithAnUncheckedCodeStaysOnTheDeviceUntilTheSchoolsCopyIsOpened) {
    game.log.Expect("classroom link is missing");
    CreateStudent(game, "Lito");
    const std::string id = LoadStudents().at(0).studentId;
    Edit(0);
    game.Fill("Class code", "mabini");
    ExpectRefusal("The class code was changed. Please validate it again.");
    // After the warning, the second attempt saves the new code without a classroom. With that link
    // empty nothing is sent, so the school keeps the demo code, and opening its copy later
    // restores `rizal`.
    game.Tap("Save");
    game.WaitForText("Student account updated successfully. Local save worked, but cloud sync failed.");
    EXPECT_EQ(LoadStudents().at(0).classroomId, "");
    EXPECT_EQ(LoadStudents().at(0).classCodeUsed, "MABINI");
    EXPECT_EQ(AtSchool("students/" + id).Text("classCode"), DemoClassCode);

    game.WaitForText("Lito");
    OpenStudent(game, "Lito");
    EXPECT_EQ(StudentAccountDatabase::LoadActiveStudent()->classroomId, "rizal");
    EXPECT_EQ(ClassSize(), sizeAtFirst + 1);
}

}  // namespace
}  // namespace salita
