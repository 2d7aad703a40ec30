import { create, px } from "./Dom.js";

const FAMILIES = '"Liberation Sans", Arial, Helvetica, sans-serif';

/** The value of the CSS property "font" for the style of a run. */
export function fontOf({ italic, bold, size, lineHeight }) {
  return `${italic ? "italic " : ""}${bold ? "bold " : ""}${px(Math.round(size))}/${px(lineHeight)} ${FAMILIES}`;
}

export function cssOf(style) {
  return { font: fontOf(style), color: style.color, textDecoration: style.underline ? "underline" : "" };
}

/** The content with all its runs on a single line. */
export function oneLine(content) {
  const [first, ...others] = content.paragraphs;
  if (!first) return content;
  const space = { text: " ", style: content.style };
  const runs = [first.runs, ...others.map(({ runs }) => [space, ...runs])].flat();
  const unbroken = runs.map((run) => (run.text ? { ...run, text: run.text.replaceAll("\n", " ") } : run));
  return { ...content, paragraphs: [{ ...first, runs: unbroken }] };
}

/**
 * The elements that show a text. It only ever enters the document as text nodes, and a link is a plain span that
 * carries its address as data: the client decides what may be opened.
 */
export function buildText({ paragraphs, style, flow }, ruler) {
  const text = create("div", `text ${flow}`);
  for (const paragraph of paragraphs) text.append(buildParagraph(paragraph, style, ruler));
  return text;
}

function buildParagraph({ runs, align, gap, indent, marker }, baseStyle, ruler) {
  // No line is lower than the paragraph's own font, so that must be the smallest of its runs.
  const [smallest = baseStyle] = runs.map(({ style }) => style).sort((a, b) => a.size - b.size);
  const paragraph = create("div", "paragraph", {
    font: fontOf(smallest),
    color: smallest.color,
    textAlign: align,
    top: px(ruler.drop(smallest)),
    margin: `${px(gap)} 0 0 ${px(indent)}`,
  });
  if (marker) paragraph.append(buildRun({ text: marker, style: baseStyle }, "marker"));
  for (const run of runs) {
    paragraph.append(buildRun(run));
    if (run.image) paragraph.append(strut());
  }
  if (runs.length === 0) paragraph.append(create("br"));
  return paragraph;
}

/**
 * A span that gives the line that holds it the height of the paragraph's font, as text does. A page in quirks or
 * almost-standards mode lets a line without text, such as one of pictures only, shrink to what it holds. Its text is a
 * zero-width space that the style sheet adds, and no part of the element's text; after a picture, where a line may
 * break anyway, it moves no break.
 */
export function strut() {
  return create("span", "strut");
}

function buildRun({ text, image, style, link }, className = "run") {
  let element;
  if (image) {
    element = create("img", className, { width: px(image.width), aspectRatio: `${image.width} / ${image.height}` });
    element.alt = "";
    element.src = image.picture.address;
  } else {
    element = create("span", className, cssOf(style));
    element.textContent = text;
  }
  if (link) {
    element.setAttribute("role", "link");
    element.dataset.link = link;
  }
  return element;
}
