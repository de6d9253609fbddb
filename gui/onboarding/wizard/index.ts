// The onboarding wizard and its controller.
export { OnboardingWizard } from "./OnboardingWizard";
export { WizardController, type WizardDeps } from "./controller";
