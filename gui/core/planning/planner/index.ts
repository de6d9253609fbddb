// The offline team planner: pure functions from the owner's words to a starting team.
export { calibrateExpertise } from "./calibrate";
export { chooseHarness } from "./choose-harness";
export { matchesTerm } from "./match-term";
export { planTeam, type PlanTeamInput } from "./plan-team";
export { domainContextOf, inferIntentFromText, isPetCareBeginner, needsBeginnerGuide } from "./text-tests";
