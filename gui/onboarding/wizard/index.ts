// The onboarding wizard and its controller.
export { OnboardingWizard } from "./onboarding-wizard";
export { WizardController, type WizardDeps } from "./controller";
