// The prompt bar: a message to the team, one persona, or the help desk, with attachments.

import { Send } from "lucide-react";
import { memo, useState } from "react";
import type { Persona } from "../../core/store/records";
import { mergeClassNames } from "../../core/ui";
import { AttachButtons } from "./attach-buttons";
import { AttachmentList } from "./attachment-list";
import { PROMPT_FIELD_MIN_WIDTH } from "./column-widths";
import { canSend, chooseRecipient, composeMessage, placeholderOf, TEAM_TARGET, targetLabelOf, type Recipient } from "./prompt";
import { RecipientMenu } from "./recipient-menu";
import { useAttachments } from "./use-attachments";

/** The field at its minimum, the gap and the send button (28 px) beside it. */
const PROMPT_LINE_MIN_WIDTH = PROMPT_FIELD_MIN_WIDTH + 8 + 28;

export interface PromptBarProps {
  personas: readonly Persona[];
  chiefOfStaffName: string;
  avatarStyle: string;
  /** The artifact open in the centre panel, with its creator's name. */
  artifact?: { name: string; creator?: string };
  onSend: (recipient: Recipient, text: string) => void;
}

/** Whether two teams read the same to the bar: who each member is, named and titled alike. */
function sameRecipients(a: readonly Persona[], b: readonly Persona[]): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    const [x, y] = [a[i], b[i]];
    if (x !== y && (x.roleCode !== y.roleCode || x.name !== y.name || x.title !== y.title)) return false;
  }
  return true;
}

/** What the bar reads of its props: a pushed update that only moves an agent's state reads the same. */
function readsTheSame(a: PromptBarProps, b: PromptBarProps): boolean {
  return (
    a.chiefOfStaffName === b.chiefOfStaffName &&
    a.avatarStyle === b.avatarStyle &&
    a.onSend === b.onSend &&
    a.artifact?.name === b.artifact?.name &&
    a.artifact?.creator === b.artifact?.creator &&
    (a.artifact === undefined) === (b.artifact === undefined) &&
    sameRecipients(a.personas, b.personas)
  );
}

/** Drawn again only when what it reads changed. */
export const PromptBar = memo(function PromptBar({ personas, chiefOfStaffName, avatarStyle, artifact, onSend }: PromptBarProps) {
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
      {/* In a narrow centre column the field and its send button go to a line of their own,
          never narrower than the field's minimum. */}
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1 rounded-lg border border-border bg-card px-2 py-1.5">
        {!artifact && <RecipientMenu label={label} personas={personas} avatarStyle={avatarStyle} onChoose={setTarget} />}
        <AttachButtons onPick={add} />
        <div className="flex flex-1 items-center gap-2" style={{ minWidth: PROMPT_LINE_MIN_WIDTH }}>
          <input
            type="text"
            aria-label="Prompt"
            value={prompt}
            placeholder={placeholder}
            className="min-w-0 flex-1 rounded-sm bg-transparent text-sm outline-none placeholder:text-muted-foreground focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-primary focus-visible:outline-solid"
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
    </div>
  );
}, readsTheSame);
