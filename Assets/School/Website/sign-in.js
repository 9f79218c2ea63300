"use strict";

// One sign-in for guardians and teachers, with the game's own request; the account's role chooses the page.
const Pages = {parent: "family.html", teacher: "class.html"};

// The school's mark of this browser, kept across sign-ins and sign-outs, so that a stranger on the school's network
// cannot keep its guardians and teachers out. A secret like the password: never shown.
const DeviceMark = "salita-device";

async function signIn(email, password) {
  const request = {email: email.trim(), password};
  const device = localStorage.getItem(DeviceMark);
  if (device) request.device = device;
  const answer = await School.ask("signIn", request);
  if (answer.status === "NotFound") {
    throw new Error("This copy of the game keeps its school on this device: add and change children in the game.");
  }
  if (answer.status !== "Ok") throw new Refusal(answer);
  if (answer.device) localStorage.setItem(DeviceMark, answer.device);
  School.token = answer.token;
  School.uid = answer.user.uid;
  const user = await School.get("users/" + answer.user.uid);
  const page = Pages[user.fields.role];
  if (!page) {
    await School.ask("signOut");
    School.token = "";
    throw new Error("This account is neither a parent's nor a teacher's.");
  }
  location.assign(page);
}

element("sign-in").addEventListener("submit", (event) => {
  event.preventDefault();
  withButton(element("go"), "Signing in…", element("problem"),
             () => signIn(element("email").value, element("password").value));
});
