"use strict";

// A guardian's children: their progress as the school has it, and adding, changing and deleting them. What is written
// is what the game writes and reads, so that its student picker shows each change.

// Deleted in this order, as the game deletes a student, before the student's own document.
const Subcollections = ["progress", "levelQuizResults", "chapterQuizResults", "quizResults"];
const Chapters = [1, 2, 3, 4];

const form = {
  name: element("name"), age: element("age"), code: element("code"),
  avatar: "", gender: "",
  editing: null,     // the student being changed, or null while adding
  validated: null,   // the classroom that the last checked code named
  checks: 0,         // so that an old answer to a check of the code is ignored
};

let guardian = null;

// Classrooms whose count still waits to be lowered for a deleted child, kept until the school has taken it.
const pendingCounts = {
  key: () => "salita-pending-counts-" + School.uid,
  all: () => JSON.parse(localStorage.getItem(pendingCounts.key()) ?? "[]"),
  save: (list) => localStorage.setItem(pendingCounts.key(), JSON.stringify(list)),
};

async function lowerCount(classroomId) {
  await School.commit([Write.update("classrooms/" + classroomId, {studentCount: Write.add(-1), updatedAt: Write.now})]);
}

async function lowerPendingCounts() {
  const left = [];
  for (const classroomId of pendingCounts.all()) {
    try {
      await lowerCount(classroomId);
    } catch (error) {
      if (error.status === "Unavailable") left.push(classroomId);  // otherwise it was lowered already, or is gone
    }
  }
  pendingCounts.save(left);
}

// What the school knows of one child's play, in sentences.
async function progressOf(student) {
  const id = idOf(student), classroomId = text(student.fields.classroomId);
  const [progress, results, chapterResults, entries] = await Promise.all([
    School.get(`students/${id}/progress/current`),
    School.find(`students/${id}/quizResults`),
    School.find(`students/${id}/chapterQuizResults`),
    classroomId ? Promise.all(Chapters.map((chapter) =>
      School.get(`classrooms/${classroomId}/chapterLeaderboards/chapter_${chapter}/entries/${id}`))) : [],
  ]);
  const lines = [];
  const done = (progress.fields.completedLevels ?? []).filter(Number.isInteger).sort((a, b) => a - b);
  if (!progress.version) {
    lines.push("Has not played yet.");
  } else {
    lines.push(`Can play up to level ${progress.fields.highestUnlockedLevel ?? 1}.`);
    lines.push(done.length ? `Finished ${done.length === 1 ? "chapter" : "chapters"} ${listInWords([...new Set(done)])}.`
                           : "Has not finished a chapter yet.");
    const coins = progress.fields.coins ?? 0;
    lines.push(`Has ${coins} ${coins === 1 ? "coin" : "coins"}.`);
  }
  entries.forEach((entry, index) => {
    if (entry.version && entry.fields.bestTimeSeconds > 0) {
      lines.push(`Best time in chapter ${Chapters[index]}: ${formatTime(entry.fields.bestTimeSeconds)}.`);
    }
  });
  for (const [kind, found] of [["Quiz", results], ["Chapter quiz", chapterResults]]) {
    for (const result of found) {
      const {quizNumber, quizTitle, score, totalItems} = result.fields;
      lines.push(`${kind} ${quizNumber}, ${text(quizTitle)}: ${score} of ${totalItems} right.`);
    }
  }
  return lines;
}

function showChild(student, lines) {
  const fields = student.fields, name = text(fields.studentName) || "Unnamed Student";
  const change = make("button", {className: "second"}, "Change");
  const remove = make("button", {className: "danger"}, "Delete");
  const problem = make("p", {className: "problem", role: "alert"});
  const actions = make("div", {className: "actions"}, change, remove);
  const card = make("li", {className: "card"},
    make("img", {className: "avatar", src: fields.avatarType === "Boy" ? "avatar-boy.png" : "avatar-girl.png", alt: ""}),
    make("div", {className: "about"},
      make("h2", {}, name),
      make("p", {}, `Age ${fields.age ?? ""} • Class: ${text(fields.sectionName) || "N/A"}` +
                    (text(fields.teacherName) ? ` • Teacher: ${fields.teacherName}` : "")),
      make("ul", {className: "progress"}, ...lines.map((line) => make("li", {}, line))),
      problem, actions));
  change.addEventListener("click", () => startEditing(student));
  remove.addEventListener("click", () => askBeforeDeleting(student, name, actions, problem));
  return card;
}

function askBeforeDeleting(student, name, actions, problem) {
  const yes = make("button", {className: "danger"}, "Yes, delete");
  const keep = make("button", {className: "second"}, "Keep");
  const question = make("p", {className: "question"},
                        `Delete ${name} for good? Their progress and quiz results go too.`);
  const buttons = [...actions.children];
  actions.replaceChildren(question, yes, keep);
  keep.addEventListener("click", () => actions.replaceChildren(...buttons));
  yes.addEventListener("click", () => withButton(yes, "Deleting…", problem, async () => {
    await deleteChild(student);
    await loadChildren();
  }));
}

// As the game deletes a student: each document of its subcollections, then the student, then the classroom's count.
async function deleteChild(student) {
  const id = idOf(student), classroomId = text(student.fields.classroomId);
  for (const name of Subcollections) {
    for (const document of await School.find(`students/${id}/${name}`)) {
      await School.commit([Write.remove(document.path)]);
    }
  }
  await School.commit([Write.remove(student.path)]);
  if (!classroomId) return;
  try {
    await lowerCount(classroomId);
  } catch (error) {
    pendingCounts.save([...pendingCounts.all(), classroomId]);
    throw new Error(`${text(student.fields.studentName)} was deleted, but the class count is not lowered yet. ` +
                    "This page lowers it the next time that it opens.");
  }
}

async function loadChildren() {
  const status = element("status");
  try {
    await lowerPendingCounts();
    const students = (await School.find("students", {parentUid: School.uid}))
      .filter((student) => student.fields.isActive !== false);
    const cards = await Promise.all(students.map(async (student) => showChild(student, await progressOf(student))));
    element("children").replaceChildren(...cards);
    element("list-problem").textContent = "";
    status.textContent = students.length ? "" : "No children yet. Add one below with the class code from the teacher.";
  } catch (error) {
    status.textContent = "";
    element("list-problem").textContent = error.message;
  }
  element("reload").hidden = !element("list-problem").textContent;
}

function showChoices() {
  for (const button of document.querySelectorAll("[data-avatar]")) {
    button.setAttribute("aria-pressed", String(button.dataset.avatar === form.avatar));
  }
  for (const button of document.querySelectorAll("[data-gender]")) {
    button.setAttribute("aria-pressed", String(button.dataset.gender === form.gender));
  }
}

function showValidation(message) {
  element("validation").textContent = message;
}

const enteredCode = () => form.code.value.trim().toUpperCase();

function clearValidation() {
  form.validated = null;
  ++form.checks;
}

// The game's own checks of a class code, with its words.
async function validateCode() {
  clearValidation();
  const code = enteredCode(), check = form.checks;
  if (!code) return showValidation("Please enter a class code.");
  if (code.includes("/")) return showValidation("Invalid classroom code.");
  showValidation("Validating class code...");
  const failed = (error, message) => check === form.checks &&
    showValidation(["Throttled", "Unavailable", "Unauthenticated"].includes(error.status) ? error.message : message);
  let found, teacher;
  try {
    found = await School.get("classCodes/" + code);
  } catch (error) {
    return failed(error, "Failed to validate class code.");
  }
  if (check !== form.checks) return;
  if (!found.version) return showValidation("Invalid classroom code.");
  if (found.fields.isActive !== true) return showValidation("This classroom code is inactive.");
  const classroom = {code, teacherId: text(found.fields.teacherId), classroomId: text(found.fields.classroomId),
                     sectionName: text(found.fields.sectionName)};
  if (!classroom.teacherId || !classroom.classroomId) {
    return showValidation("Code found, but classroom data is incomplete.");
  }
  try {
    teacher = await School.get("teachers/" + classroom.teacherId);
  } catch (error) {
    return failed(error, "Failed to load teacher info.");
  }
  if (check !== form.checks) return;
  if (!teacher.version) return showValidation("Teacher record not found.");
  form.validated = {...classroom, teacherName: text(teacher.fields.fullName)};
  showValidation(`Valid code for ${classroom.sectionName} - ${form.validated.teacherName}.`);
}

function findMissingAnswer() {
  const age = form.age.value.trim();
  if (!form.name.value.trim()) return "Please enter the student name.";
  if (!age) return "Please enter the age.";
  if (!/^[+]?[0-9]+$/.test(age) || Number(age) <= 0 || Number(age) > 2147483647) return "Please enter a valid age.";
  if (form.editing) return form.avatar ? "" : "Please select an avatar.";
  if (!enteredCode()) return "Please enter the class code.";
  if (!form.avatar) return "Please select an avatar.";
  if (!form.validated) return "Please validate the class code first.";
  if (form.validated.code !== enteredCode()) {
    clearValidation();
    showValidation("");
    return "The class code was changed. Please validate it again.";
  }
  return "";
}

function newChildWrites() {
  const id = randomId(), classroom = form.validated;
  const student = {
    studentName: form.name.value.trim(), age: Number(form.age.value.trim()), gender: form.gender,
    avatarType: form.avatar, guardianName: text(guardian.fields.fullName), parentUid: School.uid,
    teacherId: classroom.teacherId, teacherName: classroom.teacherName, classroomId: classroom.classroomId,
    sectionName: classroom.sectionName, classCodeUsed: classroom.code, classCode: classroom.code, isActive: true,
  };
  return [
    Write.set("students/" + id, student),
    Write.set(`students/${id}/progress/current`,
              {currentLevel: 1, highestUnlockedLevel: 1, coins: 0, completedLevels: []}),
    Write.update("classrooms/" + classroom.classroomId, {studentCount: Write.add(1)}),
  ];
}

async function saveChild() {
  const missing = findMissingAnswer();
  if (missing) throw new Error(missing);
  if (!form.gender) form.gender = form.avatar === "Girl" ? "Female" : "Male";
  if (form.editing) {
    await School.commit([Write.merge(form.editing.path, {
      studentName: form.name.value.trim(), age: Number(form.age.value.trim()),
      avatarType: form.avatar, gender: form.gender,
    })]);
  } else {
    guardian ??= await School.get("users/" + School.uid);
    await School.commit(newChildWrites());
  }
  resetForm();
  await loadChildren();
}

function startEditing(student) {
  form.editing = student;
  form.name.value = text(student.fields.studentName);
  form.age.value = String(student.fields.age ?? "");
  form.avatar = text(student.fields.avatarType);
  form.gender = text(student.fields.gender);
  element("form-title").textContent = "Change " + (form.name.value || "this child");
  element("form-help").textContent = "The class stays the same. To move a child to another class, add them again.";
  element("code-part").hidden = true;
  element("save").textContent = "Save";
  element("cancel").hidden = false;
  element("problem").textContent = "";
  showChoices();
  form.name.focus();
}

function resetForm() {
  form.editing = null;
  form.avatar = form.gender = "";
  for (const input of [form.name, form.age, form.code]) input.value = "";
  clearValidation();
  showValidation("");
  element("form-title").textContent = "Add a child";
  element("form-help").textContent = "You need the class code from the teacher.";
  element("code-part").hidden = false;
  element("save").textContent = "Add child";
  element("cancel").hidden = true;
  showChoices();
}

for (const button of document.querySelectorAll("[data-avatar]")) {
  button.addEventListener("click", () => {
    form.avatar = button.dataset.avatar;
    if (!form.gender) form.gender = form.avatar === "Girl" ? "Female" : "Male";
    showChoices();
  });
}
for (const button of document.querySelectorAll("[data-gender]")) {
  button.addEventListener("click", () => {
    form.gender = button.dataset.gender;
    showChoices();
  });
}
element("validate").addEventListener("click", validateCode);
element("cancel").addEventListener("click", () => {
  resetForm();
  element("problem").textContent = "";
});
element("child").addEventListener("submit", (event) => {
  event.preventDefault();
  withButton(element("save"), form.editing ? "Saving…" : "Adding…", element("problem"), saveChild);
});
wireSignOut();

// Also after a failure, once the school can be reached again.
async function start() {
  try {
    guardian ??= await signedInUser("parent");
  } catch (error) {
    element("status").textContent = "";
    element("list-problem").textContent = error.message;
    element("reload").hidden = false;
    return;
  }
  if (!guardian) return;
  element("who").textContent = "Signed in as " + (text(guardian.fields.fullName) || text(guardian.fields.email));
  await loadChildren();
}

element("reload").addEventListener("click", () => withButton(element("reload"), "Loading…", element("list-problem"),
                                                             start));
start();
