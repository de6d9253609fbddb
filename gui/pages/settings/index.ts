import { placeholderPage } from "../placeholders/placeholder-page";

export const SettingsPage = placeholderPage("SettingsPage", "// settings", "Settings");
