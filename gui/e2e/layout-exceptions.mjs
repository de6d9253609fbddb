// What the layout checker (layout-check.mjs) lets pass, each with its reason. `check` is one of
// overlap, overflow, fixed-cover, tooltip; `selector` matches an element of the fault (or one
// of its ancestors).
export const LAYOUT_EXCEPTIONS = [
  {
    check: "overflow",
    selector: ".wz-model-rail",
    reason: "the starter model strip scrolls endlessly through its rail, which fades it out at both ends",
  },
];
