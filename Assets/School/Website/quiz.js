"use strict";

// The quiz editor: a quiz's number, title and questions, each with four choices and the right one, written as the
// game reads them. A quiz that the game could not run is refused here, with where it went wrong.

const Letters = ["A", "B", "C", "D"];
const MostQuestions = 50;
const QuizKinds = {
  quizzes: {name: "Level quiz", most: 20},
  chapterQuizzes: {name: "Chapter quiz", most: 4},
};

const Quiz = {
  classroomId: "",
  editing: null,   // {kind, id, questionPaths} of the stored quiz being changed, or null for a new one
  others: [],      // the classroom's other quizzes, whose numbers a new one must not take
  onDone: () => {},

  // Opens the editor on a stored quiz, or on an empty one.
  async open(classroomId, others, stored) {
    Quiz.classroomId = classroomId;
    Quiz.others = others.filter((quiz) => quiz !== stored);
    Quiz.editing = null;
    element("questions").replaceChildren();
    element("quiz-problem").textContent = "";
    element("quiz-heading").textContent = stored ? "Change the quiz" : "Write a quiz";
    element("quiz-kind").value = stored?.kind ?? "quizzes";
    element("quiz-number").value = stored ? String(stored.document.fields.quizNumber ?? "") : "";
    element("quiz-title").value = stored ? text(stored.document.fields.quizTitle) : "";
    if (stored) {
      const questions = await School.find(stored.document.path + "/questions");
      questions.sort((a, b) => (a.fields.questionNumber ?? 0) - (b.fields.questionNumber ?? 0));
      for (const question of questions) Quiz.addQuestion(question.fields);
      Quiz.editing = {kind: stored.kind, id: idOf(stored.document), questionPaths: questions.map((q) => q.path)};
    } else {
      Quiz.addQuestion();
    }
    element("quiz-title").focus();
  },

  addQuestion(fields = {}) {
    const list = element("questions");
    if (list.children.length >= MostQuestions) {
      element("quiz-problem").textContent = `A quiz holds at most ${MostQuestions} questions.`;
      return;
    }
    const item = make("li", {className: "question"});
    const key = randomId();  // ties the labels to their inputs, whatever the question's place
    const textInput = make("textarea", {id: key + "-text", className: "question-text", rows: 2, maxLength: 500,
                                        value: text(fields.questionText)});
    const choices = Letters.map((letter) => make("div", {className: "choice-line"},
      make("label", {htmlFor: `${key}-${letter}`, className: "letter"}, ""),
      make("input", {id: `${key}-${letter}`, className: "choice-text", maxLength: 60, autocomplete: "off",
                     value: text(fields.choices?.[letter])})));
    const right = make("fieldset", {className: "right"}, make("legend", {}, "The right answer"),
      make("div", {className: "choices"}, ...Letters.map((letter) => make("label", {className: "choice"},
        make("input", {type: "radio", name: key + "-right", value: letter,
                       checked: fields.correctAnswer === letter}), letter))));
    const remove = make("button", {type: "button", className: "quiet"}, "Remove this question");
    item.append(make("label", {htmlFor: textInput.id, className: "question-label"}, ""), textInput,
                ...choices, right, remove);
    remove.addEventListener("click", () => {
      item.remove();
      Quiz.number();
    });
    list.append(item);
    Quiz.number();
  },

  // Labels follow the questions' places, which removing one changes.
  number() {
    [...element("questions").children].forEach((item, index) => {
      item.querySelector(".question-label").textContent = `Question ${index + 1}`;
      item.querySelectorAll(".letter").forEach((label, letter) => {
        label.textContent = `Question ${index + 1}, choice ${Letters[letter]}`;
      });
    });
  },

  // The quiz as typed, or a refusal that names the place of the first mistake and marks it.
  read() {
    const fail = (message, input) => {
      input?.setAttribute("aria-invalid", "true");
      input?.focus();
      throw new Error(message);
    };
    document.querySelectorAll("#quiz [aria-invalid]").forEach((input) => input.removeAttribute("aria-invalid"));
    const kind = element("quiz-kind").value, {name, most} = QuizKinds[kind];
    const numberText = element("quiz-number").value.trim(), number = Number(numberText);
    const title = element("quiz-title").value.trim();
    if (!/^[0-9]+$/.test(numberText) || number < 1 || number > most) {
      fail(`The number of a ${name.toLowerCase()} is 1 to ${most}.`, element("quiz-number"));
    }
    const taken = Quiz.others.find((quiz) => quiz.kind === kind && quiz.document.fields.quizNumber === number);
    if (taken) {
      fail(`${name} ${number} is "${text(taken.document.fields.quizTitle)}" already. Choose another number, ` +
           "or change that quiz.", element("quiz-number"));
    }
    if (!title) fail("Please give the quiz a title.", element("quiz-title"));
    const items = [...element("questions").children];
    if (!items.length) fail("A quiz needs at least one question. Add a question.", element("add-question"));
    const questions = items.map((item, index) => {
      const where = `Question ${index + 1}`;
      const questionText = item.querySelector(".question-text");
      if (!questionText.value.trim()) fail(`${where}: the question is empty.`, questionText);
      const choices = {};
      item.querySelectorAll(".choice-text").forEach((input, letter) => {
        if (!input.value.trim()) fail(`${where}: choice ${Letters[letter]} is empty.`, input);
        choices[Letters[letter]] = input.value.trim();
      });
      const right = item.querySelector("input[type=radio]:checked");
      if (!right) fail(`${where}: choose the right answer, A, B, C or D.`, item.querySelector("input[type=radio]"));
      return {questionNumber: index + 1, questionText: questionText.value.trim(), choices,
              correctAnswer: right.value};
    });
    return {kind, number, title, questions};
  },

  // One commit: the quiz, its questions, and the removal of those that it no longer has.
  async save() {
    const quiz = Quiz.read();
    const id = Quiz.editing?.id ?? randomId();
    const path = `classrooms/${Quiz.classroomId}/${quiz.kind}/${id}`;
    const writes = [Write.set(path, {quizNumber: quiz.number, quizTitle: quiz.title, isActive: true})];
    const paths = quiz.questions.map((question, index) => `${path}/questions/q${index + 1}`);
    quiz.questions.forEach((question, index) => writes.push(Write.set(paths[index], question)));
    if (Quiz.editing) {
      if (Quiz.editing.kind !== quiz.kind) {
        writes.push(Write.remove(`classrooms/${Quiz.classroomId}/${Quiz.editing.kind}/${id}`));
      }
      for (const old of Quiz.editing.questionPaths) if (!paths.includes(old)) writes.push(Write.remove(old));
    }
    await School.commit(writes);
    Quiz.onDone();
  },

  async remove(stored) {
    const questions = await School.find(stored.document.path + "/questions");
    await School.commit([...questions.map((question) => Write.remove(question.path)), Write.remove(stored.document.path)]);
  },
};

element("add-question").addEventListener("click", () => Quiz.addQuestion());
element("quiz").addEventListener("submit", (event) => {
  event.preventDefault();
  withButton(element("save-quiz"), "Saving…", element("quiz-problem"), Quiz.save);
});
