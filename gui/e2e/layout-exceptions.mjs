// What the layout checker (layout-check.mjs) lets pass, each with its reason. `check` is one of
// overlap, overflow, fixed-cover, glued, field, tooltip, centre-height, column-clamp, prompt-width, endless-motion,
// broken-word, before-state; `selector` matches an element of the fault (or one of its ancestors).
export const LAYOUT_EXCEPTIONS = [
  {
    check: "overflow",
    selector: "pre",
    reason: "preformatted text keeps its lines and scrolls sideways in its box",
  },
  {
    check: "overflow",
    selector: "[data-scrolls-sideways]",
    reason: "a strip or log built to scroll sideways when its panel is narrow (the top bar's figures, the observation log's proof column)",
  },
  {
    check: "glued",
    selector: "[data-word-mark]",
    reason: "a word-mark is one word drawn in two colours (ULV and EK)",
  },
  {
    check: "overflow",
    selector: ".wz-model-rail",
    reason: "the starter model strip scrolls endlessly through its rail, which fades it out at both ends",
  },
];
