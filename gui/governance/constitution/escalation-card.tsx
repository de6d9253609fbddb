import { NumberRule, SwitchRule, type RuleRowProps } from "./rule-rows";
import { FieldRow, Note, SectionCard } from "./section-card";
import { SECTION_TEXTS } from "./texts";

export function EscalationCard({ ownerName, ...props }: Omit<RuleRowProps, "field"> & { ownerName: string }) {
  const texts = SECTION_TEXTS.escalation;
  return (
    <SectionCard title={texts.title} description={texts.description}>
      <NumberRule field="loopThresholdRounds" {...props} />
      <SwitchRule field="autoEscalateOnLoop" {...props} />
      <SwitchRule field="autoEscalateOnAuthorityBreach" {...props} />
      <NumberRule field="escalationTimeoutSeconds" {...props} />
      <FieldRow label="Escalation chain">
        Mirel → <bdi>{ownerName.trim() || "CEO"}</bdi>
      </FieldRow>
      <Note>{texts.note}</Note>
    </SectionCard>
  );
}
