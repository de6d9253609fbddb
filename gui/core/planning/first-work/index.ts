// First work of a planned team, the fallback setup plan and the install id.
export type { BuildEnv } from "./build-env";
export { buildFallbackPlan } from "./fallback-plan";
export { buildFirstWork } from "./first-work";
export { getInstallId } from "./install-id";
