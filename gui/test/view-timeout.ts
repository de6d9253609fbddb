// A per-test time limit for jsdom view tests: a full render with role queries can take
// seconds on a machine shared by several builds, well past the runner's 5 s default.
export const VIEW_TIMEOUT = { timeout: 30_000 };
