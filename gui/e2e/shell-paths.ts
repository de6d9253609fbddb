// Every path of the shell's route table besides "/", with (a part of) the level-1 heading its
// page shows. A page that replaces its placeholder changes its heading here. Headings built from
// the team give the part that the browser tests' sample team and the stand-in's share.
export const SHELL_PATHS: readonly (readonly [path: string, heading: string])[] = [
  ["/today", " has been running things for "],
  ["/live", "Team communication."],
  ["/channel", "The work log."],
  ["/team", "Team"],
  ["/team/%5BCOS%5D", " · Chief of Staff"],
  ["/audit", "Every action, signed."],
  ["/settings", "Settings"],
  ["/skills", "Extend what your team can do - safely."],
  ["/conversations", "Agent-to-agent threads."],
  ["/constitution", "Constitution"],
  ["/drift", "Agent health across the team."],
  ["/onboarding", "What’s your idea?"],
  ["/onboarding/import", "Run an ZELK import screen."],
];
