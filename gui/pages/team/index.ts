import { placeholderPage } from "../placeholders/placeholder-page";

export const TeamPage = placeholderPage("TeamPage", "// team", "Team");
