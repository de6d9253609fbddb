// Kept for older imports; the helper lives with the UI kit.
export { cn, mergeClassNames } from "./ui/cn";
