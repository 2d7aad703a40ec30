import { create, px } from "./Dom.js";

const SVG = "http://www.w3.org/2000/svg";
const BUILDERS = { rect: buildRect, path: buildPath, picture: buildPicture };

/** The element that paints one shape of a drawing. */
export function buildShape(shape) {
  return BUILDERS[shape.kind](shape);
}

function box({ x, y, width, height }, style) {
  return create("div", "shape", { left: px(x), top: px(y), width: px(width), height: px(height), ...style });
}

function buildRect({ rect, corners, fill, border }) {
  const largestRadius = Math.min(rect.width, rect.height) / 2;
  return box(rect, {
    borderRadius: corners.map((radius) => px(Math.min(radius, largestRadius))).join(" "),
    background: fill ?? "",
    border: border ? `${px(border.width)} solid ${border.color}` : "",
  });
}

function buildPath({ points, stroke, fill }) {
  const line = document.createElementNS(SVG, fill ? "polygon" : "polyline");
  line.setAttribute("points", points.map(({ x, y }) => `${x},${y}`).join(" "));
  Object.assign(line.style, { fill: fill ?? "none", stroke: stroke?.color ?? "none", strokeWidth: stroke?.width ?? 0 });
  const svg = document.createElementNS(SVG, "svg");
  svg.setAttribute("class", "shape");
  svg.setAttribute("aria-hidden", "true");
  svg.append(line);
  return svg;
}

/** A border image has its nine pieces snapped to device pixels, and stretches an SVG where <img> would letterbox it. */
function buildPicture({ rect, picture, slice }) {
  if (!picture) return box(rect);
  const [top, right, bottom, left] = slice;
  const shares = [top / picture.height, right / picture.width, bottom / picture.height, left / picture.width];
  return box(rect, {
    borderImageSource: `url("${picture.address}")`,
    borderImageSlice: `${shares.map((share) => `${(share || 0) * 100}%`).join(" ")} fill`,
    borderImageWidth: slice.map(px).join(" "),
  });
}
