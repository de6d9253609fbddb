// One part of an address (a path segment, a query value) from outside text. The platform's
// encoder throws on a lone surrogate (half of a pair without its other half), which a name
// parsed from JSON can hold: such a half is replaced by U+FFFD first, so any text encodes.

const SURROGATES = /[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g;

/** `text` percent-encoded as UTF-8, every lone surrogate read as U+FFFD. */
export function encodeUrlPart(text: string): string {
  return encodeURIComponent(text.replace(SURROGATES, (unit) => (unit.length === 2 ? unit : "\uFFFD")));
}
