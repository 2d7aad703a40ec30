let policy;

/** The root element of a UTF-8 document, or null when it is not well-formed. */
export function parseXml(bytes) {
  let text;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
  const parsed = new DOMParser().parseFromString(trusted(text), "application/xml");
  return parsed.getElementsByTagNameNS("*", "parsererror").length > 0 ? null : parsed.documentElement;
}

/** A page that enforces Trusted Types lets DOMParser read nothing else. The document is only read, never shown. */
function trusted(text) {
  try {
    policy ??= window.trustedTypes.createPolicy("quorvane", { createHTML: (source) => source });
    return policy.createHTML(text);
  } catch {
    return text;
  }
}
