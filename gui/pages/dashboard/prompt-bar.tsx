// The prompt bar: a message to the team, one persona, or the help desk, with attachments.

import { Send } from "lucide-react";
import { useState } from "react";
import type { Persona } from "../../core/store/records";
import { mergeClassNames } from "../../core/ui";
import { AttachButtons } from "./attach-buttons";
import { AttachmentList } from "./attachment-list";
import { canSend, chooseRecipient, composeMessage, placeholderOf, TEAM_TARGET, targetLabelOf, type Recipient } from "./prompt";
import { RecipientMenu } from "./recipient-menu";
import { useAttachments } from "./use-attachments";

export interface PromptBarProps {
  personas: readonly Persona[];
  chiefOfStaffName: string;
  avatarStyle: string;
  /** The artifact open in the centre panel, with its creator's name. */
  artifact?: { name: string; creator?: string };
  onSend: (recipient: Recipient, text: string) => void;
}

export function PromptBar({ personas, chiefOfStaffName, avatarStyle, artifact, onSend }: PromptBarProps) {
  const [prompt, setPrompt] = useState("");
  const [target, setTarget] = useState<string>(TEAM_TARGET);
  const { attachments, add, remove, clear } = useAttachments();

  const label = targetLabelOf(target, personas, artifact?.creator);
  const placeholder = placeholderOf({ artifactName: artifact?.name, target, chiefOfStaffName, targetLabel: label });
  const sendable = canSend(prompt, attachments);

  const send = () => {
    if (!sendable) return;
    const recipient = chooseRecipient({ artifactOpen: !!artifact, artifactCreator: artifact?.creator, target, personas });
    onSend(recipient, composeMessage(prompt, attachments));
    clear();
    setPrompt("");
  };

  return (
    <div className="shrink-0 border-t border-border bg-background px-4 py-2">
      {artifact && (
        <div className="mb-1 text-[11px] text-muted-foreground">
          Commenting on <bdi className="text-foreground">{artifact.name}</bdi> routes to <bdi>{artifact.creator ?? chiefOfStaffName}</bdi>
        </div>
      )}
      <AttachmentList attachments={attachments} onRemove={remove} />
      <div className="flex items-center gap-2 rounded-lg border border-border bg-card px-2 py-1.5">
        {!artifact && <RecipientMenu label={label} personas={personas} avatarStyle={avatarStyle} onChoose={setTarget} />}
        <AttachButtons onPick={add} />
        <input
          type="text"
          aria-label="Prompt"
          value={prompt}
          placeholder={placeholder}
          className="min-w-0 flex-1 bg-transparent text-sm outline-none placeholder:text-muted-foreground"
          onChange={(e) => setPrompt(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && !e.nativeEvent.isComposing) {
              e.preventDefault();
              send();
            }
          }}
        />
        <button
          type="button"
          aria-label="Send"
          disabled={!sendable}
          className={mergeClassNames(
            "rounded-md p-1.5",
            sendable ? "bg-primary text-primary-foreground" : "text-muted-foreground opacity-50",
          )}
          onClick={send}
        >
          <Send className="h-4 w-4" />
        </button>
      </div>
    </div>
  );
}
