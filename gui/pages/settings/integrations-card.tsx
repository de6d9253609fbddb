import { SERVICE_ICONS } from "../../core/tables/service-icons";
import { SettingsRow, SettingsSection, UnavailableButton } from "./settings-kit";

export const SETTINGS_INTEGRATIONS = ["GitHub", "Telegram", "Discord"] as const;

export function IntegrationsCard() {
  return (
    <SettingsSection title="Integrations">
      {SETTINGS_INTEGRATIONS.map((name) => {
        const Icon = SERVICE_ICONS[name];
        return (
          <SettingsRow
            key={name}
            label={
              <span className="flex items-center gap-2 text-foreground">
                {Icon && <Icon className="h-4 w-4" aria-hidden="true" />}
                {name}
              </span>
            }
          >
            <UnavailableButton>Connect</UnavailableButton>
          </SettingsRow>
        );
      })}
    </SettingsSection>
  );
}
