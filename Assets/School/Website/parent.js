"use strict";

const element = (id) => document.getElementById(id);
const inputs = ["name", "email", "password"].map(element);

// The school judges what was typed, and its message says which of the three is wrong.
async function signUp(fullName, email, password) {
  try {
    const response = await fetch("../v1/signUp", {
      method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify({fullName, email, password}),
    });
    return await response.json();
  } catch {
    return {message: "The school cannot be reached. If the game opened this page, keep the game open and try again."};
  }
}

function showProblem(message) {
  element("problem").textContent = message;
  const culprit = inputs.find((input) => message.includes(input.id));
  culprit?.setAttribute("aria-invalid", "true");
  (culprit ?? element("create")).focus();
}

function showAccount(email) {
  element("done-email").textContent = email;
  element("sign-up").hidden = true;
  element("done").hidden = false;
  element("done").focus();
}

element("sign-up").addEventListener("submit", async (event) => {
  event.preventDefault();
  const button = element("create");
  const caption = button.textContent;
  inputs.forEach((input) => input.removeAttribute("aria-invalid"));
  element("problem").textContent = "";
  button.disabled = true;
  button.textContent = "Creating your account…";

  const answer = await signUp(...inputs.map((input) => input.value));

  button.disabled = false;
  button.textContent = caption;
  if (answer.status === "Ok") {
    showAccount(answer.user.email);
  } else {
    showProblem(answer.message);
  }
});
