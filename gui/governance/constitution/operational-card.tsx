import { NumberRule, SwitchRule, type RuleRowProps } from "./rule-rows";
import { FieldRow, SectionCard } from "./section-card";
import { SECTION_TEXTS } from "./texts";

export function OperationalCard(props: Omit<RuleRowProps, "field">) {
  const texts = SECTION_TEXTS.operational;
  return (
    <SectionCard title={texts.title} description={texts.description}>
      <NumberRule field="staleConversationTimeout" {...props} />
      <SwitchRule field="requireOutcomeOnClose" {...props} />
      <NumberRule field="maxOpenConversations" {...props} />
      <FieldRow label="Duty hours">24/7 — agents operate continuously</FieldRow>
      <NumberRule field="taskRetentionDays" {...props} />
      <SwitchRule field="memoryInheritance" {...props} />
    </SectionCard>
  );
}
