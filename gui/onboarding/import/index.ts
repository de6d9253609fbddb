import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const AgentImportScreen = placeholderPage("AgentImportScreen", "// onboarding / import", "Import an agent session");
