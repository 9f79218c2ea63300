"use strict";

// What the pages of the school's website share: the school's requests, the signed-in account, and small helpers.
// A request that fails says so on the page, and nothing typed on the page is cleared by it.

const element = (id) => document.getElementById(id);

// Builds an element with its text or children; text is only ever set as text.
function make(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children.filter((child) => child !== null && child !== undefined));
  return made;
}

const Unreachable =
  "The school cannot be reached just now. Nothing is lost: what you typed is still here, so try again in a moment.";

const School = {
  get token() { return sessionStorage.getItem("salita-token") ?? ""; },
  set token(value) { value ? sessionStorage.setItem("salita-token", value) : sessionStorage.removeItem("salita-token"); },
  get uid() { return sessionStorage.getItem("salita-uid") ?? ""; },
  set uid(value) { value ? sessionStorage.setItem("salita-uid", value) : sessionStorage.removeItem("salita-uid"); },

  // The answer of one operation of the school; it never throws.
  async ask(operation, body = {}) {
    const headers = {"Content-Type": "application/json"};
    if (School.token) headers.Authorization = "Bearer " + School.token;
    try {
      const response = await fetch("../v1/" + operation, {method: "POST", headers, body: JSON.stringify(body)});
      const answer = await response.json();
      if (answer.status === "Unavailable") answer.message = Unreachable;
      if (answer.status === "Unauthenticated" && operation !== "signIn") {
        answer.message = "Your sign-in has ended. Open the sign-in page in a new tab, sign in, and try again here.";
      }
      return answer;
    } catch {
      return {status: "Unavailable", message: Unreachable};
    }
  },

  // Each throws a `Refusal` unless the school agrees.
  async get(path) { return (await School.must("get", {path})).documents[0]; },
  async find(collection, where = {}, orderBy) {
    return (await School.must("query", orderBy ? {collection, where, orderBy} : {collection, where})).documents ?? [];
  },
  async commit(writes) { await School.must("commit", {writes}); },
  async must(operation, body) {
    const answer = await School.ask(operation, body);
    if (answer.status !== "Ok") throw new Refusal(answer);
    return answer;
  },
};

class Refusal extends Error {
  constructor(answer) {
    super(answer.message);
    this.status = answer.status;
  }
}

const Write = {
  set: (path, fields) => ({kind: "set", path, fields}),
  merge: (path, fields) => ({kind: "merge", path, fields}),
  update: (path, fields) => ({kind: "update", path, fields}),
  remove: (path) => ({kind: "delete", path}),
  now: {"$serverTimestamp": true},
  add: (amount) => ({"$increment": amount}),
};

// A field that should hold text, as text; "" for anything else.
const text = (value) => (typeof value === "string" ? value : "");

function listInWords(items) {
  if (items.length <= 1) return items.join("");
  return items.slice(0, -1).join(", ") + " and " + items.at(-1);
}

// The last part of a document's path.
const idOf = (document) => document.path.slice(document.path.lastIndexOf("/") + 1);

// Random capitals and digits without the look-alikes 0, O, 1 and I, from the browser's secure source.
function randomCode(length) {
  const letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  return [...crypto.getRandomValues(new Uint8Array(length))].map((byte) => letters[byte % letters.length]).join("");
}

const randomId = () => randomCode(20).toLowerCase();

// As the game shows a chapter's time: minutes and seconds, with hours in front when there are any.
function formatTime(seconds) {
  const whole = Math.max(0, Math.floor(Number(seconds) || 0));
  const two = (number) => String(number).padStart(2, "0");
  const rest = `${two(Math.floor(whole / 60) % 60)}:${two(whole % 60)}`;
  return whole >= 3600 ? `${two(Math.floor(whole / 3600))}:${rest}` : rest;
}

// Runs `work` with the button showing that it is busy; a refusal goes into `problem`.
async function withButton(button, busyCaption, problem, work) {
  const caption = button.textContent;
  button.disabled = true;
  button.textContent = busyCaption;
  problem.textContent = "";
  try {
    return await work();
  } catch (error) {
    problem.textContent = error instanceof Refusal ? error.message : String(error.message ?? error);
    return undefined;
  } finally {
    button.disabled = false;
    button.textContent = caption;
  }
}

// The signed-in account's user document, or a trip to the sign-in page when there is none.
async function signedInUser(role) {
  if (!School.token) return location.replace("./"), null;
  try {
    const user = await School.get("users/" + School.uid);
    if (user.fields.role === role) return user;
  } catch (error) {
    if (error.status !== "Unauthenticated" && error.status !== "Denied") throw error;
  }
  School.token = "";
  location.replace("./");
  return null;
}

function wireSignOut() {
  element("sign-out").addEventListener("click", async () => {
    await School.ask("signOut");
    School.token = "";
    School.uid = "";
    location.replace("./");
  });
}

// A spreadsheet cell: quoted, and never taken for a formula, whatever a name holds.
function csvCell(value) {
  let text = String(value ?? "");
  if (/^[=+\-@\t\r]/.test(text)) text = "'" + text;
  return '"' + text.replaceAll('"', '""') + '"';
}

function downloadCsv(fileName, rows) {
  const text = "\ufeff" + rows.map((row) => row.map(csvCell).join(",")).join("\r\n") + "\r\n";
  const link = make("a", {href: URL.createObjectURL(new Blob([text], {type: "text/csv"})), download: fileName});
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
