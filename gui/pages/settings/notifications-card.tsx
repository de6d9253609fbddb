import { controlRoomActions, useSettings } from "../../core/store";
import { SettingsRow, SettingsSection, ToggleSwitch } from "./settings-kit";

export function NotificationsCard() {
  const { notifyTelegram } = useSettings();
  return (
    <SettingsSection title="Notifications">
      <SettingsRow label="Inbox">Always on</SettingsRow>
      <SettingsRow label="Telegram">
        <ToggleSwitch label="Telegram" on={notifyTelegram} onChange={(on) => controlRoomActions.updateSettings({ notifyTelegram: on })} />
      </SettingsRow>
      <SettingsRow label="Mirel's daily brief">08:00</SettingsRow>
    </SettingsSection>
  );
}
