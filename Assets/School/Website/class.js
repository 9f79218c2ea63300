"use strict";

// A teacher's classes: making them and their codes, their quizzes, and what their students have done, to read here
// or to take to a spreadsheet. The school's access rules show a teacher only the classrooms that name them.

const Chapters = [1, 2, 3, 4];
let teacher = null;  // the account's user document
let shown = null;    // what the open class holds, as loaded

const teacherId = () => text(teacher.fields.teacherId);
const quizName = (quiz) => `${QuizKinds[quiz.kind].name} ${quiz.document.fields.quizNumber}: ` +
                           text(quiz.document.fields.quizTitle);
const byQuizOrder = (a, b) => (a.kind === b.kind ? 0 : a.kind === "quizzes" ? -1 : 1) ||
                              a.document.fields.quizNumber - b.document.fields.quizNumber;
const studentName = (student) => text(student.document.fields.studentName) || "Unnamed Student";

function show(which) {
  for (const id of ["classes", "class", "editor"]) element(id).hidden = !which.includes(id);
  scrollTo(0, 0);
}

async function loadClasses(openId) {
  const classrooms = await School.find("classrooms", {teacherId: teacherId()});
  classrooms.sort((a, b) => text(a.fields.sectionName).localeCompare(text(b.fields.sectionName)));
  const open = classrooms.find((classroom) => idOf(classroom) === openId) ?? (classrooms.length === 1 && classrooms[0]);
  element("status").textContent = classrooms.length ? "" : "Make your first class below.";
  element("class-list").replaceChildren(...classrooms.map((classroom) => {
    const button = make("button", {className: "second"}, text(classroom.fields.sectionName) || idOf(classroom));
    button.setAttribute("aria-pressed", String(classroom === open));
    button.addEventListener("click", () => withButton(button, "Opening…", element("classes-problem"),
                                                      () => loadClasses(idOf(classroom))));
    return button;
  }));
  if (open) await openClass(open);
}

async function readStudent(document) {
  const id = idOf(document);
  const [progress, results, chapterResults] = await Promise.all([
    School.get(`students/${id}/progress/current`),
    School.find(`students/${id}/quizResults`),
    School.find(`students/${id}/chapterQuizResults`),
  ]);
  const byQuiz = new Map();
  for (const result of results) byQuiz.set("quizzes/" + idOf(result), result.fields);
  for (const result of chapterResults) byQuiz.set("chapterQuizzes/" + idOf(result), result.fields);
  return {document, progress: progress.fields, results: byQuiz, times: {}};
}

async function openClass(classroom) {
  const id = idOf(classroom);
  const [codes, levelQuizzes, chapterQuizzes, students, ...boards] = await Promise.all([
    School.find("classCodes", {teacherId: teacherId(), classroomId: id}),
    School.find(`classrooms/${id}/quizzes`),
    School.find(`classrooms/${id}/chapterQuizzes`),
    School.find("students", {classroomId: id}),
    ...Chapters.map((chapter) =>
      School.find(`classrooms/${id}/chapterLeaderboards/chapter_${chapter}/entries`, {}, "bestTimeSeconds")),
  ]);
  shown = {
    classroom, codes,
    quizzes: [...levelQuizzes.map((document) => ({kind: "quizzes", document})),
              ...chapterQuizzes.map((document) => ({kind: "chapterQuizzes", document}))].sort(byQuizOrder),
    students: (await Promise.all(students.map(readStudent))).sort((a, b) => studentName(a).localeCompare(studentName(b))),
    boards: boards.map((entries) => entries.filter((entry) => entry.fields.bestTimeSeconds > 0)),
  };
  const byId = new Map(shown.students.map((student) => [idOf(student.document), student]));
  shown.boards.forEach((entries, index) => entries.forEach((entry) => {
    const student = byId.get(idOf(entry));
    if (student) student.times[Chapters[index]] = entry.fields.bestTimeSeconds;
  }));
  element("class-name").textContent = text(classroom.fields.sectionName);
  showCodes();
  showQuizzes();
  showStudents();
  showResults();
  showBoards();
  show(["classes", "class"]);
}

const reopen = () => loadClasses(idOf(shown.classroom));

function showCodes() {
  element("codes").replaceChildren(...shown.codes.map((code) => {
    const isOn = code.fields.isActive === true;
    const toggle = make("button", {className: "second"}, isOn ? "Turn off" : "Turn on");
    toggle.addEventListener("click", () => withButton(toggle, "Saving…", element("codes-problem"), async () => {
      await School.commit([Write.merge(code.path, {isActive: !isOn})]);
      await reopen();
    }));
    return make("li", {className: "code-line"}, make("strong", {className: "code"}, idOf(code)),
                make("span", {}, isOn ? "On: parents can use it." : "Off: nobody can join with it."), toggle);
  }));
  if (!shown.codes.length) element("codes").append(make("li", {}, "This class has no code yet."));
}

// A new code is chosen at random; the rare one that another class has already is chosen again.
async function makeCode() {
  const classroomId = idOf(shown.classroom);
  for (let tries = 0;; ++tries) {
    try {
      await School.commit([Write.set("classCodes/" + randomCode(8), {
        isActive: true, teacherId: teacherId(), classroomId, sectionName: text(shown.classroom.fields.sectionName),
      })]);
      return reopen();
    } catch (error) {
      if (error.status !== "Denied" || tries === 3) throw error;
    }
  }
}

function showQuizzes() {
  element("quizzes").replaceChildren(...shown.quizzes.map((quiz) => {
    const change = make("button", {className: "second"}, "Change");
    const remove = make("button", {className: "danger"}, "Delete");
    const line = make("li", {className: "quiz-line"}, make("span", {}, quizName(quiz)), change, remove);
    change.addEventListener("click", () => withButton(change, "Opening…", element("quizzes-problem"), async () => {
      await Quiz.open(idOf(shown.classroom), shown.quizzes, quiz);
      show(["editor"]);
    }));
    remove.addEventListener("click", () => {
      const yes = make("button", {className: "danger"}, "Yes, delete");
      const keep = make("button", {className: "second"}, "Keep");
      line.replaceChildren(make("span", {}, `Delete ${quizName(quiz)}? Results already taken stay.`), yes, keep);
      keep.addEventListener("click", showQuizzes);
      yes.addEventListener("click", () => withButton(yes, "Deleting…", element("quizzes-problem"), async () => {
        await Quiz.remove(quiz);
        await reopen();
      }));
    });
    return line;
  }));
  if (!shown.quizzes.length) element("quizzes").append(make("li", {}, "No quizzes yet."));
}

function progressCells(student) {
  const progress = student.progress;
  const done = [...new Set((progress.completedLevels ?? []).filter(Number.isInteger))].sort((a, b) => a - b);
  return [
    studentName(student), student.document.fields.age ?? "",
    progress.highestUnlockedLevel ?? "not played yet", done.length ? listInWords(done) : "none",
    progress.coins ?? 0,
    ...Chapters.map((chapter) => (student.times[chapter] ? formatTime(student.times[chapter]) : "")),
  ];
}

const StudentColumns = ["Name", "Age", "Can play up to level", "Chapters finished", "Coins",
                        ...Chapters.map((chapter) => `Best time, chapter ${chapter}`)];

function showStudents() {
  const table = element("students");
  table.replaceChildren(make("tr", {}, ...StudentColumns.map((column) => make("th", {scope: "col"}, column))),
    ...shown.students.map((student) => make("tr", {}, ...progressCells(student).map((cell, index) =>
      make(index ? "td" : "th", index ? {} : {scope: "row"}, String(cell))))));
  element("students-status").textContent = shown.students.length
    ? `${shown.students.length} ${shown.students.length === 1 ? "student" : "students"}.`
    : "No students yet: give the parents a class code.";
}

function answerInWords(answer) {
  const number = answer.questionNumber ?? "?";
  return answer.isCorrect === true ? `${number}. ${text(answer.selectedAnswer)}, right`
                                   : `${number}. ${text(answer.selectedAnswer)}, wrong (${text(answer.correctAnswer)})`;
}

function showResults() {
  const blocks = shown.quizzes.map((quiz) => {
    const key = `${quiz.kind}/${idOf(quiz.document)}`;
    const rows = shown.students.map((student) => {
      const result = student.results.get(key);
      return make("tr", {}, make("th", {scope: "row"}, studentName(student)),
        make("td", {}, result ? `${result.score} of ${result.totalItems}` : "not taken yet"),
        make("td", {}, result ? (result.answers ?? []).map(answerInWords).join("; ") : ""));
    });
    return make("div", {className: "result"}, make("h3", {}, quizName(quiz)),
      make("div", {className: "table"}, make("table", {},
        make("tr", {}, ...["Student", "Score", "Answers"].map((column) => make("th", {scope: "col"}, column))),
        ...rows)));
  });
  element("results").replaceChildren(...blocks);
  if (!blocks.length) element("results").append(make("p", {}, "Write a quiz, and its results show here."));
}

function showBoards() {
  element("boards").replaceChildren(...shown.boards.map((entries, index) => make("div", {className: "board"},
    make("h3", {}, `Chapter ${Chapters[index]}`),
    entries.length ? make("ol", {}, ...entries.map((entry) =>
      make("li", {}, `${text(entry.fields.studentName) || "Unnamed Student"}: ${formatTime(entry.fields.bestTimeSeconds)}`)))
                   : make("p", {}, "No times yet."))));
}

function downloadClass() {
  const header = [...StudentColumns, ...shown.quizzes.map(quizName)];
  const rows = shown.students.map((student) => [...progressCells(student), ...shown.quizzes.map((quiz) => {
    const result = student.results.get(`${quiz.kind}/${idOf(quiz.document)}`);
    return result ? `${result.score} of ${result.totalItems}` : "";
  })]);
  downloadCsv(`${text(shown.classroom.fields.sectionName) || "class"}.csv`, [header, ...rows]);
}

function downloadAnswers() {
  const rows = [["Student", "Quiz", "Question", "Question text", "Answer", "Right answer", "Right?"]];
  for (const student of shown.students) {
    for (const quiz of shown.quizzes) {
      const result = student.results.get(`${quiz.kind}/${idOf(quiz.document)}`);
      for (const answer of result?.answers ?? []) {
        rows.push([studentName(student), quizName(quiz), answer.questionNumber, text(answer.questionText),
                   text(answer.selectedAnswer), text(answer.correctAnswer), answer.isCorrect === true ? "yes" : "no"]);
      }
    }
  }
  downloadCsv(`${text(shown.classroom.fields.sectionName) || "class"} answers.csv`, rows);
}

async function makeClass() {
  const sectionName = element("section").value.trim();
  if (!sectionName) {
    element("section").focus();
    throw new Error("Please type the class's section name, such as Mabini.");
  }
  const id = randomId();
  await School.commit([Write.set("classrooms/" + id, {sectionName, teacherId: teacherId(), studentCount: 0,
                                                      createdAt: Write.now})]);
  element("section").value = "";
  await loadClasses(id);
}

element("new-class").addEventListener("submit", (event) => {
  event.preventDefault();
  withButton(element("make-class"), "Making…", element("new-class-problem"), makeClass);
});
element("make-code").addEventListener("click", () =>
  withButton(element("make-code"), "Making…", element("codes-problem"), makeCode));
element("write-quiz").addEventListener("click", () =>
  withButton(element("write-quiz"), "Opening…", element("quizzes-problem"), async () => {
    await Quiz.open(idOf(shown.classroom), shown.quizzes, null);
    show(["editor"]);
  }));
element("cancel-quiz").addEventListener("click", () => show(["classes", "class"]));
element("download-class").addEventListener("click", downloadClass);
element("download-answers").addEventListener("click", downloadAnswers);
Quiz.onDone = () => reopen();
wireSignOut();

// Also after a failure, once the school can be reached again.
async function start() {
  try {
    teacher ??= await signedInUser("teacher");
    if (!teacher) return;
    element("who").textContent = "Signed in as " + (text(teacher.fields.fullName) || text(teacher.fields.email));
    await loadClasses(shown ? idOf(shown.classroom) : null);
    element("reload").hidden = true;
  } catch (error) {
    element("status").textContent = "";
    element("classes-problem").textContent = error.message;
    element("reload").hidden = false;
  }
}

element("reload").addEventListener("click", () => withButton(element("reload"), "Loading…", element("classes-problem"),
                                                             start));
start();
