// Type guards for values that come from outside the page (daemon replies, stored JSON).
// Every reader of outside data builds on these, so a wrong type is judged the same way everywhere.

// Called per member read: held here, as globals they cost far more inside a test runner's sandbox.
const { isArray } = Array;
const { isFinite } = Number;

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === "object" && !isArray(value);

export const isList = (value: unknown): value is unknown[] => isArray(value);

export const isText = (value: unknown): value is string => typeof value === "string";

/** A finite number: NaN and the infinities count as no number. */
export const isNumber = (value: unknown): value is number => typeof value === "number" && isFinite(value);

export const isBoolean = (value: unknown): value is boolean => typeof value === "boolean";
