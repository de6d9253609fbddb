// The deliverable viewer: the file's text read from the project, the Chief of Staff's
// publishing strip, the follow-up requests and the creator.

import { useCallback, useEffect, useRef } from "react";
import { FileText } from "lucide-react";
import { fetchRoute } from "../../../core/api";
import { controlRoomActions, useOwnerAvatarStyle, usePersonas } from "../../../core/store";
import { Button, type PanelViewProps } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { actionsFor } from "./artifact/artifact-actions";
import { useArtifactLoad, type ArtifactFetcher } from "./artifact/artifact-load";
import { CreatorCard } from "./artifact/creator-card";
import { creatorLabel, findCreator } from "./artifact/creator";
import { MarkdownView } from "./artifact/markdown-view";
import { PublishStrip } from "./artifact/publish-strip";
import { PanelShell } from "./panel-shell";

const fetchArtifact: ArtifactFetcher = (route, options) => fetchRoute(route, options);

export function ArtifactPanel({ panel }: PanelViewProps) {
  const name = panel.name ?? "";
  const {
    deliverableList,
    artifactContentCache,
    setArtifactContentCache,
    artifactReturnRole,
    setArtifactReturnRole,
    openPanel,
    chiefOfStaffName,
  } = useDashboardValues();
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const entry = deliverableList.find((d) => d.name === name);
  const path = entry?.path;
  const text = path !== undefined && Object.hasOwn(artifactContentCache, path) ? artifactContentCache[path] : undefined;
  const store = useCallback(
    (at: string, content: string) => setArtifactContentCache((cache) => ({ ...cache, [at]: content })),
    [setArtifactContentCache],
  );
  useArtifactLoad(fetchArtifact, path, text !== undefined, store);
  // The way back holds for this visit only: leaving the viewer any other way forgets it. The
  // development build unmounts and mounts each view again at once; that is no leaving, so the
  // role is forgotten only when the viewer is still gone after the current task's work.
  const left = useRef(false);
  useEffect(() => {
    left.current = false;
    return () => {
      left.current = true;
      queueMicrotask(() => {
        if (left.current) setArtifactReturnRole(null);
      });
    };
  }, [setArtifactReturnRole]);

  const creator = findCreator(personas, entry?.by);
  const recipient = creator?.roleCode ?? "[COS]";
  const returnPersona = artifactReturnRole ? personas.find((p) => p.roleCode === artifactReturnRole) : undefined;
  const back = () => {
    if (artifactReturnRole) {
      const roleCode = artifactReturnRole;
      setArtifactReturnRole(null);
      openPanel({ kind: "agent", roleCode });
    } else {
      openPanel({ kind: "vault" });
    }
  };

  return (
    <PanelShell
      testId="artifact-panel"
      icon={<FileText className="h-5 w-5" aria-hidden="true" />}
      title={<bdi>{name}</bdi>}
      subtitle="v1 · Approved"
      actions={
        <Button disabledLook="dimmed" onClick={back}>
          ← Back to {artifactReturnRole ? <bdi>{returnPersona?.name ?? "agent"}</bdi> : "Vault"}
        </Button>
      }
    >
      {entry && (
        <p className="text-xs text-muted-foreground">
          Created by <bdi>{entry.by}</bdi> · {entry.time}
        </p>
      )}
      <article className="rounded-lg border border-border/50 bg-card/30 p-4" aria-label="Deliverable">
        {text ? (
          <MarkdownView content={text} />
        ) : (
          <p className="text-xs text-muted-foreground">Loading this deliverable from the local project workspace.</p>
        )}
      </article>
      <PublishStrip
        name={name}
        actions={actionsFor(entry?.kind)}
        creatorName={creator?.name}
        chiefOfStaffName={chiefOfStaffName}
        avatarStyle={avatarStyle}
        recipient={recipient}
        tellName={creatorLabel(creator, entry?.by, "the creator")}
        onSend={controlRoomActions.messagePersona}
      />
      <CreatorCard
        creator={creator}
        by={entry?.by}
        roleCode={entry?.code}
        chiefOfStaffName={chiefOfStaffName}
        avatarStyle={avatarStyle}
        onSend={(message) => controlRoomActions.messagePersona(recipient, message)}
      />
    </PanelShell>
  );
}
