// The providers the bench's "Connect a harness" offers. The desktop-app folders are this
// machine's (Linux) locations; an app without a Linux desktop version points to its export
// file instead.

export interface ConnectProvider {
  id: string;
  label: string;
  note: string;
  /** Where its desktop app keeps local sessions; null when it has none here. */
  desktopFolder: string | null;
  /** Past chats come only from an export file on this machine. */
  exportOnly: boolean;
  /** The key's environment variable; null when keys are set up in Settings. */
  credential: string | null;
  keyPlaceholder: string;
}

type Row = [
  id: string,
  label: string,
  note: string,
  desktopFolder: string | null,
  exportOnly: boolean,
  credential: string | null,
  keyPlaceholder: string,
];

const ROWS: Row[] = [
  ["claude", "Claude", "Desktop app available", "~/.config/claude/", false, "ANTHROPIC_API_KEY", "sk-ant-..."],
  ["chatgpt", "ChatGPT", "Export file for history", null, true, "OPENAI_API_KEY", "sk-..."],
  ["cursor", "Cursor", "Desktop app available", "~/.config/Cursor/", false, "OPENAI_API_KEY", "sk-..."],
  ["gemini", "Gemini", "Key enables future work", null, false, "GOOGLE_API_KEY", "AIza..."],
  ["deepseek", "DeepSeek", "Key enables future work", null, false, "DEEPSEEK_API_KEY", "sk-..."],
  ["grok", "Grok", "Key enables future work", null, false, "XAI_API_KEY", "xai-..."],
  ["other", "Other", "Configure custom endpoints in Settings", null, false, null, "Configured in Settings"],
];

export const CONNECT_PROVIDERS: readonly ConnectProvider[] = ROWS.map(
  ([id, label, note, desktopFolder, exportOnly, credential, keyPlaceholder]) => ({
    id,
    label,
    note,
    desktopFolder,
    exportOnly,
    credential,
    keyPlaceholder,
  }),
);

export const CUSTOM_ENDPOINT_REFUSAL = "Custom API endpoints are configured in Settings. This Bench path only saves known provider keys.";

export function blankKeyText(label: string): string {
  return `Paste a ${label} API key before saving.`;
}

export function keySavedText(label: string, maskedKey: string): string {
  return `${label} key saved locally (${maskedKey}). Use local app cache or an exported transcript to import past chats.`;
}
