// Every path of the shell's route table besides "/", with the level-1 heading its page shows.
// A page that replaces its placeholder changes its heading here.
export const SHELL_PATHS: readonly (readonly [path: string, heading: string])[] = [
  ["/today", "Today"],
  ["/live", "ZELK Live"],
  ["/channel", "Channel"],
  ["/team", "Team"],
  ["/team/%5BCOS%5D", "Agent"],
  ["/audit", "Audit"],
  ["/settings", "Settings"],
  ["/skills", "Skills"],
  ["/conversations", "Threads"],
  ["/constitution", "Constitution"],
  ["/drift", "Agent Health"],
  ["/onboarding", "What’s your idea?"],
  ["/onboarding/import", "Run an ZELK import screen."],
];
