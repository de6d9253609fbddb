// The planner's term test. Callers pass lower-cased text.

const SHORT_WORD = /^[a-z0-9]{1,3}$/;

function isWordChar(ch: string | undefined): boolean {
  return ch !== undefined && /[A-Za-z0-9_]/.test(ch);
}

function containsWholeWord(text: string, word: string): boolean {
  for (let at = text.indexOf(word); at !== -1; at = text.indexOf(word, at + 1)) {
    if (!isWordChar(text[at - 1]) && !isWordChar(text[at + word.length])) return true;
  }
  return false;
}

/**
 * A short term (at most 3 letters or digits) must stand as a whole word; any other term
 * matches as a plain substring, so "rest" is found inside "interesting". An empty term
 * never matches.
 */
export function matchesTerm(text: string, term: string): boolean {
  const t = term.toLowerCase().trim();
  if (t === "") return false;
  return SHORT_WORD.test(t) ? containsWholeWord(text, t) : text.includes(t);
}

export function anyTermMatches(text: string, terms: readonly string[]): boolean {
  return terms.some((term) => matchesTerm(text, term));
}

export function containsAny(text: string, phrases: readonly string[]): boolean {
  return phrases.some((phrase) => text.includes(phrase));
}
