// Prints the `onboard` arguments the wizard sends for a fixed standard-track run, built by
// the wizard's own code (reducer, local planner, fallback plan, launch body). Used by the
// native end-to-end test:  npx esbuild e2e/wizard-support/onboard-config.ts --bundle
//   --platform=node --format=esm --outfile=<file>.mjs && node <file>.mjs
import { buildFallbackPlan } from "../../core/planning/first-work";
import { calibrateExpertise, planTeam } from "../../core/planning/planner";
import { buildOnboardBody } from "../../onboarding/wizard/launch";
import { wizardReducer, type WizardAction } from "../../onboarding/wizard/reducer";
import { initialWizardState } from "../../onboarding/wizard/state";

const actions: WizardAction[] = [
  { type: "chooseIntent", intent: "software" },
  { type: "setDetail", text: "A browser game where kids build robots, unlock parts and share them." },
  { type: "setProjectName", text: "Robot Garage" },
  { type: "setUserName", text: "Bea" },
  { type: "setUserTitle", text: "Founder" },
  { type: "setStyle", style: "hands-on" },
  { type: "setConnections", connections: { frameworks: ["ollama"], credentials: {}, connectedCount: 1 } },
];
const state = actions.reduce(wizardReducer, initialWizardState());
const team = planTeam({
  intent: state.intent,
  detail: state.intentDetail,
  userTitle: state.userTitle,
  operatingStyle: state.operatingStyle,
  projectName: state.projectName,
});
const plan = buildFallbackPlan(team, state.intent, state.intentDetail, state.projectName, state.userName);
const calibration = calibrateExpertise(state.intentDetail, state.userTitle, state.operatingStyle, state.projectName);
const config = buildOnboardBody(state, plan, calibration, process.env.ZELK_TEST_INSTALL_ID ?? "e2e-install");
process.stdout.write(JSON.stringify({ config }));
