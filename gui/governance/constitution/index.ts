import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const ConstitutionPage = placeholderPage("ConstitutionPage", "// constitution", "Constitution");
