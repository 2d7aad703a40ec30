// A page's side of the Quorvane widget: the seven functions that the widget looks up on `window`, the pointer
// reports, and the call that embeds it.

const SETTINGS_PREFIX = "qv_";
const REMINDER_COOKIE = "reminder_code";
const YEAR_IN_SECONDS = 365 * 24 * 60 * 60;

const query = new URLSearchParams(location.search);
const holder = document.getElementById("widget");
const closedCard = document.getElementById("closed");
const notice = document.getElementById("notice");
let widget;

function readCookies() {
  const pairs = document.cookie.split("; ").map((pair) => pair.split("="));
  return pairs
    .filter(([name]) => name.startsWith(SETTINGS_PREFIX) || name === REMINDER_COOKIE)
    .map(([name, value = ""]) => [name, decodeURIComponent(value)]);
}

/** An empty or missing value deletes the cookie. */
function writeCookie(name, value) {
  const text = String(value ?? "");
  const attributes = [`max-age=${text ? YEAR_IN_SECONDS : 0}`, "path=/", "samesite=strict"];
  if (location.protocol === "https:") attributes.push("secure");
  document.cookie = [`${name}=${encodeURIComponent(text)}`, ...attributes].join("; ");
}

Object.assign(window, {
  getStartOptions() {
    const option = (name) => query.get(name) ?? undefined;
    return {
      auth: option("auth"),
      style: { skin: option("skin"), mode: option("mode"), transparent: option("transparent"), state: option("state") },
      extraData: { itemPos: option("itemPos"), requestId: option("requestId") },
    };
  },

  // Only the widget's own cookies: it empties every one that it is shown when an account is removed.
  getSettings() {
    const settings = readCookies().filter(([name]) => name.startsWith(SETTINGS_PREFIX));
    return settings.map((pair) => pair.join("=")).join("; ");
  },

  setSettings(key, value) {
    if (key.startsWith(SETTINGS_PREFIX)) writeCookie(key, value);
  },

  getAndDeleteCookieRem() {
    const code = new Map(readCookies()).get(REMINDER_COOKIE) ?? "";
    writeCookie(REMINDER_COOKIE, "");
    return code;
  },

  getPageHREF() {
    return location.href;
  },

  signoutEvent() {
    notice.textContent = "You have signed out of Quorvane.";
    // The page hears of no sign-in, so the notice must go by itself.
    setTimeout(() => (notice.textContent = ""), 8000);
  },

  CloseWidget() {
    widget.remove();
    closedCard.hidden = false;
  },
});

// The widget fades when it is idle, if the start options ask for it. It adds sendFromJS once it has started.
const reports = { mouseenter: "mouseover", mousemove: "mousemove", mouseleave: "mouseout" };
for (const [type, report] of Object.entries(reports)) {
  holder.addEventListener(type, () => holder.sendFromJS?.(report));
}

// The link in a reminder mail leads here. The code is used once, so it moves from the address into a cookie.
if (query.has("reminder")) {
  writeCookie(REMINDER_COOKIE, query.get("reminder"));
  query.delete("reminder");
  history.replaceState(null, "", [location.pathname, String(query)].filter(Boolean).join("?"));
}

// The page can be served in another mode than standards (see demo/README.md), and its own links keep to it.
const doctype = query.get("doctype");
if (doctype) {
  for (const link of document.querySelectorAll(".options a")) {
    const options = new URLSearchParams(link.search);
    options.set("doctype", doctype);
    link.search = options;
  }
  const form = document.querySelector(".options form");
  form.append(Object.assign(document.createElement("input"), { type: "hidden", name: "doctype", value: doctype }));
}

for (const link of document.querySelectorAll(".options a")) {
  if (link.search === location.search) link.setAttribute("aria-current", "page");
}

async function openWidget() {
  closedCard.hidden = true;
  notice.textContent = "";
  try {
    // A real page would write its two settings here; the stand-in service makes them up at each start.
    const { service: serviceUrl, authKey } = await (await fetch("config.json")).json();
    widget = await Quorvane.embed(holder, { serviceUrl, authKey });
  } catch (error) {
    notice.textContent = error.message;
  }
}

document.getElementById("reopen").addEventListener("click", openWidget);
openWidget();
