// What the stateful store code takes from its surroundings: the clock, the page reload
// and the console. Tests replace members and restore them.

export interface StoreEnvironment {
  now: () => number;
  reload: () => void;
  warn: (message: string, error?: unknown) => void;
}

export const storeEnv: StoreEnvironment = {
  now: () => Date.now(),
  reload: () => window.location.reload(),
  warn: (message, error) => (error === undefined ? console.warn(message) : console.warn(message, error)),
};
